#include "Driver.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define GAMEHALL_CHECKS_LEAKS
#endif
#endif

int main(int argc, char **argv)
{
    if (std::ranges::count(std::span(argv, argc), std::string_view("--gtest_list_tests")) > 0)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareDisplay(argv);
    const QGuiApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    const int failed = RUN_ALL_TESTS();
#ifdef GAMEHALL_CHECKS_LEAKS
    // Look for leaks now, while every thread of Qt's and the renderer's still waits quietly. At exit they end
    // one by one while the leak checker stops the world, and the checker's tracer then sometimes crashes on a
    // thread that is half gone. The check at exit is skipped once this one has run.
    __lsan_do_leak_check();
#endif
    return failed;
}
