#pragma once

#include "support/Rig.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

// Times the client's own work in each 60 Hz frame: routines, bindings, layout, and handing the scene to the
// renderer. Rasterising is the graphics card's work and is left out. Register with UseManualTime().
inline void measureFrames(benchmark::State &state, Rig &rig)
{
    QQuickWindow &window = rig.ui().window();
    window.grabWindow();

    QElapsedTimer timer;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &listener,
                     [&] { state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9); });
    for ([[maybe_unused]] const auto frame : state) {
        timer.start();
        rig.clock.advance(16667us);
        window.grabWindow();
    }
}
