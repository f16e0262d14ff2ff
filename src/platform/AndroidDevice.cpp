/*
 * Carries out the app's device requests on Android by calling the Java API through JNI. The
 * helpers at the top wrap the activity, strings, intents and permissions, and the methods of
 * AndroidDevice are built from them. Work on toasts and on the window's flags is posted to
 * Android's UI thread, which is not the thread Qt runs on. Opening another app goes through
 * startActivity, which reports failure as a result instead of an exception. The answer to a
 * permission request is found by polling.
 */
#include "platform/AndroidDevice.h"

#include <QGuiApplication>
#include <QJniEnvironment>
#include <QJniObject>
#include <QTimer>

namespace {

using Application = QNativeInterface::QAndroidApplication;

// Values of the Android API.
constexpr jint toastLengthShort = 0;
constexpr jint permissionGranted = 0;
constexpr jint orientationLandscape = 0;
constexpr jint orientationPortrait = 1;
constexpr jint flagKeepScreenOn = 0x80;
constexpr int firstSdkWithMediaPermissions = 33;

// Above the codes that Qt numbers its own requests with.
constexpr jint permissionRequestCode = 0x4748;
// The first look at the answer waits this long, so that the dialog has time to come up and pause
// the app. A look before that would find the app still active and take the unanswered request for
// a refusal.
constexpr auto permissionDialogDelay = 1s;

QJniObject activity()
{
    return QJniObject(Application::context());
}

// The result owns the Java reference, and object() only lends it. The callers use it within the
// same expression, where the temporary is still alive.
QJniObject javaString(const QString &text)
{
    return QJniObject::fromString(text);
}

// Returns without waiting for the work, so whatever the work captures must be owned by it and not
// refer to the caller's locals.
void onUiThread(std::function<void()> work)
{
    Application::runOnAndroidMainThread([work = std::move(work)] {
        work();
        // Qt expects a result from the posted function; an empty one stands for none.
        return QVariant();
    });
}

QJniObject intent(const QString &action)
{
    return QJniObject("android/content/Intent", "(Ljava/lang/String;)V", javaString(action).object());
}

// Through plain JNI, as QJniObject swallows the exception which says that no app takes the intent. Its
// text, which names its class, goes to `why`.
bool startActivity(const QJniObject &intent, QString *why = nullptr)
{
    QJniEnvironment jni;
    const QJniObject from = activity();
    const jmethodID start =
        jni.findMethod(from.objectClass(), "startActivity", "(Landroid/content/Intent;)V");
    // Returns here leave `why` untouched, as no exception has been thrown.
    if (!start || !intent.isValid())
        return false;
    jni->CallVoidMethod(from.object(), start, intent.object());
    const jthrowable thrown = jni->ExceptionOccurred();
    if (!thrown)
        return true;
    // JNI allows hardly any call while an exception is pending, so it is cleared before toString
    // is called on it. The local reference in `thrown` stays valid through this.
    jni->ExceptionClear();
    // Takes over the local reference and releases it with the object.
    const QJniObject exception = QJniObject::fromLocalRef(thrown);
    if (why)
        *why = exception.callObjectMethod("toString", "()Ljava/lang/String;").toString();
    return false;
}

QString nameOf(Device::Permission permission)
{
    if (permission == Device::Permission::Camera)
        return "android.permission.CAMERA";
    // Since Android 13, which is level 33, images have a permission of their own, and the older
    // storage permission no longer gives access to them.
    return Application::sdkVersion() >= firstSdkWithMediaPermissions
               ? "android.permission.READ_MEDIA_IMAGES"
               : "android.permission.READ_EXTERNAL_STORAGE";
}

bool isGranted(const QString &permission)
{
    return activity().callMethod<jint>("checkSelfPermission", "(Ljava/lang/String;)I",
                                       javaString(permission).object()) == permissionGranted;
}

// Android offers its reasons for asking again only while a refusal is not for good.
Device::Consent consentTo(const QString &permission)
{
    if (isGranted(permission))
        return Device::Consent::Granted;
    // Android also says no here before it has ever asked, so Refused is a sound answer only after
    // a request. That is why requestPermission starts with isGranted and comes here once the
    // dialog is done.
    return activity().callMethod<jboolean>("shouldShowRequestPermissionRationale", "(Ljava/lang/String;)Z",
                                           javaString(permission).object())
               ? Device::Consent::MayAskAgain
               : Device::Consent::Refused;
}

void askFor(const QString &permission)
{
    QJniEnvironment jni;
    // Android takes the permissions as an array; this one has a single element, filled in as it is
    // created. The wrapper releases the local reference.
    const QJniObject names = QJniObject::fromLocalRef(
        jni->NewObjectArray(1, jni.findClass("java/lang/String"), javaString(permission).object()));
    activity().callMethod<void>("requestPermissions", "([Ljava/lang/String;I)V", names.object(),
                                permissionRequestCode);
}

} // namespace

// Shows the toast and cancels it after the given time. The pointer is shared because the toast is
// made in one posted task and cancelled in another, after this method has returned.
void AndroidDevice::showToast(const QString &text, Seconds duration)
{
    // Touched on the UI thread only.
    const auto toast = std::make_shared<QJniObject>();
    onUiThread([toast, text] {
        const QJniObject context =
            activity().callObjectMethod("getApplicationContext", "()Landroid/content/Context;");
        *toast = QJniObject::callStaticObjectMethod(
            "android/widget/Toast", "makeText",
            "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;", context.object(),
            javaString(text).object(), toastLengthShort);
        toast->callMethod<void>("show", "()V");
    });
    // The timer belongs to this device: if the device goes first, the cancel is dropped and the
    // toast ends by itself. A cancel can only shorten a toast, not hold it beyond Android's own
    // short length.
    QTimer::singleShot(std::chrono::round<std::chrono::milliseconds>(duration), this,
                       [toast] { onUiThread([toast] { toast->callMethod<void>("cancel", "()V"); }); });
}

void AndroidDevice::vibrate(Seconds duration)
{
    const QJniObject vibrator = activity().callObjectMethod(
        "getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;", javaString("vibrator").object());
    // Android wants whole milliseconds, so 2 seconds become 2000. The call needs the VIBRATE
    // permission in the app's manifest.
    if (vibrator.isValid())
        vibrator.callMethod<void>("vibrate", "(J)V", static_cast<jlong>(duration / 1ms));
}

void AndroidDevice::share(const QString &text)
{
    const QJniObject send = intent("android.intent.action.SEND");
    // setType and putExtra change the intent and return that same object, so their results can be
    // dropped.
    send.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                          javaString("text/plain").object());
    send.callObjectMethod("putExtra", "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;",
                          javaString("android.intent.extra.TEXT").object(), javaString(text).object());
    // The chooser wraps the intent and lets the player pick the app. Nobody is told if it fails to
    // open.
    startActivity(QJniObject::callStaticObjectMethod(
        "android/content/Intent", "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;", send.object(),
        javaString("Share via").object()));
}

// Gives the address to whichever app opens it. False means that none was started; `why` then holds
// the exception's text if there was one.
bool AndroidDevice::handOver(const QUrl &url, QString *why)
{
    // Uri.parse does no encoding of its own, so the address is fully encoded first: a space goes
    // over as %20.
    const QJniObject address = QJniObject::callStaticObjectMethod(
        "android/net/Uri", "parse", "(Ljava/lang/String;)Landroid/net/Uri;",
        javaString(url.toString(QUrl::FullyEncoded)).object());
    return startActivity(
        intent("android.intent.action.VIEW")
            .callObjectMethod("setData", "(Landroid/net/Uri;)Landroid/content/Intent;", address.object()),
        why);
}

void AndroidDevice::setOrientation(Orientation orientation)
{
    activity().callMethod<void>("setRequestedOrientation", "(I)V",
                                orientation == Orientation::Portrait ? orientationPortrait
                                                                     : orientationLandscape);
}

void AndroidDevice::keepAwake()
{
    // The window's flags may be changed only on the UI thread; Android throws otherwise. The flag
    // then stays set, as nothing here clears it.
    onUiThread([] {
        activity()
            .callObjectMethod("getWindow", "()Landroid/view/Window;")
            .callMethod<void>("addFlags", "(I)V", flagKeepScreenOn);
    });
}

// Asks for a permission and reports the outcome through `done`. The timer that waits for the
// answer is kept alive by the returned Subscription, so the caller has to hold on to it until
// then.
Subscription AndroidDevice::requestPermission(Permission permission, std::function<void(Consent)> done)
{
    const QString name = nameOf(permission);
    // With the permission already there, no dialog is raised and no timer is needed.
    if (isGranted(name))
        return later([done] { done(Consent::Granted); });

    // Android answers only to Java code. Its dialog pauses the app, so the answer stands once the app is
    // active again; that is at once if the player has refused for good.
    askFor(name);
    const auto poll = std::make_shared<QTimer>();
    // Captures the bare pointer: a shared one would be held by the timer's own connection, and the
    // timer would never be freed.
    const auto check = [timer = poll.get(), name, done] {
        // After the long first wait the checks come every 100 ms, so an answer is noticed soon
        // after the app is active again.
        timer->setInterval(100ms);
        // A tick may already be queued when the timer is stopped. Without the isActive test it
        // would call `done` a second time.
        if (timer->isActive() && QGuiApplication::applicationState() == Qt::ApplicationActive) {
            // Stopped before `done` runs, as `done` may open an event loop or drop the
            // Subscription, and with it the timer.
            timer->stop();
            done(consentTo(name));
        }
    };
    // Queued, so that `done` does not run inside the timer's own signal, where letting go of the
    // timer would delete it in the middle of its work.
    poll->callOnTimeout(poll.get(), check, Qt::QueuedConnection);
    poll->start(permissionDialogDelay);
    // The function has nothing to do; it is there for its capture, which owns the timer.
    return Subscription([poll] {});
}
