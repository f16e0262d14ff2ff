/*
 * Bundles references to the shared services, so that a controller takes them as one argument.
 * Their types are only declared here, so code that calls a service includes its header itself.
 * Each object must exist before the bundle is built and outlive it.
 */
#pragma once

class Api;
class Clock;
class Device;
class InternetCheck;
class Network;
class NewAudioManager;
class Pictures;
class Preferences;
class Random;
class Router;
class SpriteManager;
class Toaster;
struct Configuration;
struct HandOffs;

namespace Darirura {
class Manager;
}
namespace Profile {
class ProfileDetails;
}

// Everything that outlives a scene, as it is handed to a controller.
struct Services {
    const Configuration &configuration;
    Clock &clock;
    Random &random;
    Network &network;
    Device &device;
    Preferences &preferences;
    Pictures &pictures;
    Darirura::Manager &session;
    HandOffs &handOffs;
    Api &api;
    Router &router;
    Toaster &toaster;
    NewAudioManager &audio;
    InternetCheck &internetCheck;
    SpriteManager &sprites;
    Profile::ProfileDetails &profile;
};
