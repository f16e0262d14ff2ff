/*
 * Runs the GoogleTest suite inside one QGuiApplication, with the display settled first because Qt
 * picks its platform at construction.
 */
#include "Driver.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    if (std::ranges::count(std::span(argv, argc), std::string_view("--gtest_list_tests")) > 0)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareDisplay(argv);
    const QGuiApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
