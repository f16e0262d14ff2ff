/*
 * Plays a script against the app's real window: it finds controls by name, sends press, move,
 * release and key events, and waits for texts or scenes to appear. Time passes in step(), either
 * on a manual clock that the caller's function moves or by running the event loop for real. Each
 * step then fits the window to the wanted size and turns QML warnings, gathered by a process-wide
 * message handler, into a Failure. On the manual clock frames are held back, so drawing has to be
 * let through on purpose.
 */
#include "Driver.h"

#include "Items.h"

#include <QDir>
#include <QMutex>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

namespace {

constexpr Seconds stepLength = 50ms;

class ClockAnimations final : public QAnimationDriver
{
public:
    explicit ClockAnimations(Clock &clock) : m_clock(clock) { install(); }
    ~ClockAnimations() override { uninstall(); }
    qint64 elapsed() const override { return qRound64((m_clock.now() - m_started) / 1ms); }

private:
    void start() override
    {
        // Set before the base class announces the start, so that elapsed() already counts from
        // zero when Qt reacts to it.
        m_started = m_clock.now();
        QAnimationDriver::start();
    }

    Clock &m_clock;
    Seconds m_started{};
};

// Qt's message handler is process-wide and is also called from its loader thread.
QMutex warningsLock;
QStringList qmlWarnings;

void noteQmlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type != QtDebugMsg && type != QtInfoMsg && (message.contains("qrc:") || message.startsWith("QQ"))) {
        const QMutexLocker locker(&warningsLock);
        qmlWarnings.append(message);
    }
}

QStringList takeQmlWarnings()
{
    const QMutexLocker locker(&warningsLock);
    return std::exchange(qmlWarnings, {});
}

} // namespace

Driver::Driver(const Services &services, std::function<void(Seconds)> passTime, QSize size)
    : m_services(services), m_passTime(std::move(passTime)), m_size(size)
{
    // Installed before the stage is built, so that warnings from loading it are kept for the first
    // step() to throw. The list outlives a driver, so what an earlier one left is dropped first.
    qInstallMessageHandler(noteQmlWarning);
    takeQmlWarnings();
    // Has to be in place before the stage is built, or animations that start while it loads would
    // not follow the clock.
    if (m_passTime)
        m_animations = std::make_unique<ClockAnimations>(services.clock);
    m_stage = std::make_unique<Stage>(services, QQmlComponent::PreferSynchronous);

    window().installEventFilter(this);
    window().resize(m_size);
    window().show();
    if (!QTest::qWaitForWindowExposed(&window(), 60'000))
        fail("the window did not appear");
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window(), &focus);
}

// Members are destroyed in reverse order, so the stage goes before the animation driver that its
// animations run on.
Driver::~Driver() = default;

// Returning true drops the event. UpdateRequest is what makes the window draw, so on the manual
// clock it gets through only while drawFrame() has set m_drawing.
bool Driver::eventFilter(QObject *, QEvent *event)
{
    // Other runs share the display, and must not take the keyboard away.
    return event->type() == QEvent::FocusOut ||
           (m_passTime && !m_drawing && event->type() == QEvent::UpdateRequest);
}

QString Driver::run(const QString &line)
{
    const QString trimmed = line.trimmed();
    const QString command = trimmed.section(' ', 0, 0);
    const QString rest = trimmed.section(' ', 1).trimmed();
    // For type, drag and size the first word is one argument and all that follows is the other:
    // "type amount 1 000" types "1 000" into amount. A name with a space in it therefore works for
    // tap but not for these.
    const QString first = rest.section(' ', 0, 0);
    const QString second = rest.section(' ', 1);

    if (command.isEmpty() || command.startsWith('#'))
        return {};
    if (command == "texts" || command == "names")
        return (command == "texts" ? texts() : names()).join('\n') + '\n';

    // A command whose arguments do not fit, such as "size 0 720" or quiet before watch(), falls
    // through to the last branch and fails there.
    if (command == "tap")
        tap(rest);
    else if (command == "type")
        type(first, second);
    else if (command == "drag")
        drag(first, second);
    else if (command == "open")
        open(rest);
    else if (command == "scene")
        scene(rest);
    else if (command == "expect")
        expect(rest);
    else if (command == "reject")
        reject(rest);
    else if (command == "wait" && parseNumber(rest))
        wait(Seconds(*parseNumber(rest)));
    else if (command == "shot")
        shot(rest);
    else if (command == "pointer" && (rest == "touch" || rest == "mouse"))
        useTouch(rest == "touch");
    else if (command == "size" && first.toInt() > 0 && second.toInt() > 0)
        resize({first.toInt(), second.toInt()});
    else if (command == "quiet" && m_traffic)
        quiet();
    else
        fail("not a command: " + trimmed);
    return {};
}

void Driver::tap(const QString &name)
{
    const QPoint at = reach(name);
    point(Phase::Press, at);
    point(Phase::Release, at);
    step(0s);
}

void Driver::type(const QString &name, const QString &text)
{
    tap(name);
    // Selects and deletes what the field holds, so that the text replaces it; an empty text just
    // clears the field.
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Backspace);
    for (const char32_t character : text.toUcs4()) {
        // Qt's key codes for ASCII letters are those of the capitals, so 'a' is sent as Key_A.
        // Beyond ASCII only the event's text tells the character.
        const auto key = character < 128 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    step(0s);
}

void Driver::drag(const QString &from, const QString &to)
{
    QPointF at = reach(from);
    point(Phase::Press, at.toPoint());
    // The target may show itself, or move, only once the drag is under way.
    point(Phase::Move, (at -= QPointF(0, 24)).toPoint());
    waitUntil([&] { return items::find(window(), to) != nullptr; }, "no control " + to + " to drop on");
    const QPointF end = items::sceneRect(*items::find(window(), to)).center();
    // Dividing the way left by the moves left gives six equal moves that end on the target: over
    // 60 pixels, 60/6, then 50/5, down to 10/1.
    for (int left = 6; left > 0; --left) {
        point(Phase::Move, (at += (end - at) / left).toPoint());
        step(stepLength / 3);
    }
    point(Phase::Release, end.toPoint());
    step(0s);
}

void Driver::open(const QString &name)
{
    if (!m_services.router.has(name))
        fail("no scene is named " + name);
    m_services.router.load(name);
    step(stepLength);
}

void Driver::scene(const QString &name)
{
    const Router &router = m_services.router;
    waitUntil([&] { return router.activeScene() && router.activeScene()->name == name; },
              "not in scene " + name);
}

void Driver::expect(const QString &text)
{
    waitUntil([&] { return shows(text); }, "no text contains \"" + text + '"');
}

void Driver::reject(const QString &text)
{
    if (shows(text))
        fail("a text contains \"" + text + '"');
}

void Driver::wait(Seconds duration)
{
    // A wait of 0.12 s takes steps of 50, 50 and 20 ms. The microsecond of slack keeps a rounding
    // remainder from costing another step, and do-while gives even a wait of zero one step.
    const Seconds end = m_services.clock.now() + duration;
    do
        step(std::min(stepLength, end - m_services.clock.now()));
    while (end - m_services.clock.now() > 1us);
}

void Driver::shot(const QString &file)
{
    step(0s);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // grabWindow() renders by itself, without an UpdateRequest, so it works while eventFilter()
    // holds those back.
    const QImage picture = window().grabWindow();
    if (picture.size() != window().size() * window().devicePixelRatio())
        fail(QString("the picture is %1x%2, not the window's size")
                 .arg(picture.width())
                 .arg(picture.height()));
    if (!picture.save(file, "PNG", 80))
        fail("cannot write " + file);
    step(0s);
}

void Driver::useTouch(bool touch)
{
    // Made once for the whole process, as each call would register another device with Qt.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    m_finger = touch ? screen : nullptr;
}

void Driver::resize(QSize size)
{
    m_size = size;
    step(0s);
}

QStringList Driver::texts()
{
    return items::texts(window());
}

QStringList Driver::names()
{
    return items::names(window());
}

bool Driver::shows(const QString &text)
{
    return !texts().filter(text).isEmpty();
}

void Driver::quiet()
{
    const auto links = [this] { return m_traffic->links(); };
    const auto calls = [this] { return m_services.clock.pendingCalls(); };
    // The first call only sets the mark, once no request is in flight. If that was 1 link and 3
    // timed calls, a later call waits until there are no more than 1 and 3 again, for up to 30 s
    // of the clock.
    if (!m_quietBaseline) {
        waitUntil([this] { return m_traffic->requests() == 0; }, "requests are still in flight");
        m_quietBaseline = {links(), calls()};
    }
    const auto [firstLinks, firstCalls] = *m_quietBaseline;
    for (const Seconds end = m_services.clock.now() + 30s;
         m_traffic->requests() > 0 || links() > firstLinks || calls() > firstCalls; step(stepLength)) {
        if (m_services.clock.now() >= end)
            fail(QStringLiteral(
                     "%1 requests in flight, %2 links open (%3 at first), %4 timed calls waiting (%5 "
                     "at first)")
                     .arg(m_traffic->requests())
                     .arg(links())
                     .arg(firstLinks)
                     .arg(calls())
                     .arg(firstCalls));
    }
}

// `done` is asked before the time is looked at, so a condition that already holds costs no step.
// The limit runs on the services' clock: on the manual one, 30 s are about 600 steps, however fast
// they go by.
void Driver::waitUntil(const std::function<bool()> &done, const QString &what, Seconds limit)
{
    const Seconds end = m_services.clock.now() + limit;
    while (!done()) {
        if (m_services.clock.now() >= end)
            fail(what);
        step(stepLength);
    }
}

void Driver::catchUp()
{
    QCoreApplication::processEvents();
    if (m_animations && m_animations->isRunning())
        m_animations->advance();
}

void Driver::step(Seconds duration)
{
    if (m_passTime) {
        m_passTime(duration);
        catchUp();
    } else {
        QTest::qWait(std::max(1, qRound(duration / 1ms)));
    }
    // processEvents() alone leaves objects given to deleteLater() alive, and discarded items could
    // still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fitWindow();
    if (const QStringList warnings = takeQmlWarnings(); !warnings.isEmpty())
        fail("QML warned: " + warnings.join('\n'));
}

void Driver::fitWindow()
{
    const QSize size = window().property("portrait").toBool() ? m_size.transposed() : m_size;
    if (window().size() == size)
        return;
    window().resize(size);
    if (!QTest::qWaitFor([&] { return window().contentItem()->size() == size; }, 30'000))
        fail("the window did not take its size");
    // What a picture shows takes the new size from the next frame drawn, and on the manual clock only `shot`
    // would draw one, at the old size.
    if (m_passTime)
        drawFrame();
}

void Driver::drawFrame()
{
    // Put back even when fail() throws, so that later frames are held back again.
    const QScopedValueRollback drawing(m_drawing, true);
    // Created before update() is called, so that the frame cannot be missed.
    QSignalSpy drawn(&window(), &QQuickWindow::frameSwapped);
    window().update();
    if (!drawn.wait(30'000))
        fail("the window drew no frame");
}

QPoint Driver::reach(const QString &name)
{
    // A control that is still sliding in would be missed; one that never rests is tapped as it moves.
    constexpr int patience = 20;
    std::optional<QPoint> at;
    QRectF place;
    int moves = 0;
    const auto reachable = [&] {
        QQuickItem *item = items::find(window(), name);
        if (!item)
            return false;
        items::scrollIntoView(*item);
        // Two polls in a row must find the same place. The first poll normally counts as a move,
        // having nothing to compare with, and the 21st move is accepted as it is, after about a
        // second of 50 ms steps.
        const QRectF before = std::exchange(place, items::sceneRect(*item));
        at = items::reachablePoint(*item);
        return at && (place == before || ++moves > patience);
    };
    waitUntil(reachable, "no control " + name + " is visible, enabled and uncovered");
    return *at;
}

void Driver::point(Phase phase, QPoint at)
{
    if (m_finger) {
        auto touch = QTest::touchEvent(&window(), m_finger);
        phase == Phase::Press  ? touch.press(0, at)
        : phase == Phase::Move ? touch.move(0, at)
                               : touch.release(0, at);
        touch.commit();
    } else if (phase == Phase::Press) {
        QTest::mousePress(&window(), Qt::LeftButton, {}, at);
    } else if (phase == Phase::Move) {
        QTest::mouseMove(&window(), at);
    } else {
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, at);
    }
}

void Driver::fail(const QString &why)
{
    const Screen *scene = m_services.router.activeScene();
    // The four-argument arg() fills all places in one pass, so a "%1" inside a text on the screen
    // is left alone.
    throw Failure(QString("%1\n  scene: %2\n  texts: %3\n  controls: %4")
                      .arg(why, scene ? scene->name : "none", texts().join(" | "), names().join(' '))
                      .toStdString());
}

void prepareDisplay(char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    // Qt Quick would hold a finger's move back until the next frame, and on the manual clock none is drawn.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(display))
            return;
    }
    // xvfb-run sets DISPLAY for the program it starts, so the second time round the loop above
    // returns. execvp() comes back only if it failed.
    std::vector<const char *> command{"xvfb-run", "--auto-servernum", "--server-args=-screen 0 1920x1400x24"};
    for (; *argv; ++argv)
        command.push_back(*argv);
    command.push_back(nullptr);
    execvp(command.front(), const_cast<char **>(command.data()));
    qFatal("There is no display, and xvfb-run could not be started");
}
