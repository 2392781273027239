// The program's speed against floors measured in the same run:
// - start-up: the application object and its 33 forms with their menu, up
//   to the main window's first paint, against the same widgets (kinds,
//   names, texts, places, sizes, window flags, menu) made with bare Qt in the
//   same style and font, its main window shown and painted alike;
// - one command: "Nº do Cupom" from its menu item to the end of its result
//   report, against the bare driver call and one message box.
// Both sides use a driver that does nothing (SilentDriver.cpp). The ratios
// are printed at the end; docs/performance.md keeps them.
#include "app/Main.h"
#include "app/Principal.h"
#include "gui/Forms.h"
#include "gui/Look.h"

#include "bench/Ratios.h"
#include "driver/Ondrixal.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

int gArgc = 1;
char gProgramName[] = "program_benchmarks";
char* gArgv[] = {gProgramName, nullptr};

// ---------------------------------------------------------------- the forms as plain data

struct WidgetPlan {
    QByteArray kind; // the Qt class the control is made of
    QString name;
    QString text;
    QRect geometry;
    bool checked = false;
    std::optional<bool> bold; // a font of its own, bold or not, as designed
    std::vector<WidgetPlan> children;
};

struct MenuPlan {
    QString text;
    QString name;
    bool separator = false;
    std::vector<MenuPlan> entries;
};

struct FormPlan {
    QString name;
    QString title;
    Qt::WindowFlags flags;
    QSize size;
    WidgetPlan central;
    std::vector<MenuPlan> menu;
};

QByteArray qtKind(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    while (meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta->className();
}

QString textOf(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->text();
    if (auto* box = qobject_cast<const QGroupBox*>(&widget))
        return box->title();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(&widget))
        return memo->toPlainText();
    return {};
}

WidgetPlan planOf(const QWidget& widget)
{
    WidgetPlan plan{qtKind(widget), widget.objectName(), textOf(widget), widget.geometry(), false, {}, {}};
    if (widget.testAttribute(Qt::WA_SetFont))
        plan.bold = widget.font().bold();
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        plan.checked = button->isChecked();
    // Only containers' children are controls of the form; the others are a
    // Qt control's own parts, which the bare control makes too.
    if (plan.kind == "QWidget" || plan.kind == "QGroupBox")
        for (QObject* child : widget.children())
            if (auto* w = qobject_cast<QWidget*>(child); w && w->parent() == &widget)
                plan.children.push_back(planOf(*w));
    return plan;
}

std::vector<MenuPlan> menuPlanOf(const QList<QAction*>& actions)
{
    std::vector<MenuPlan> entries;
    for (QAction* action : actions) {
        MenuPlan entry{action->text(), action->objectName(), action->isSeparator(), {}};
        if (action->menu())
            entry.entries = menuPlanOf(action->menu()->actions());
        entries.push_back(entry);
    }
    return entries;
}

// The program's forms, as the program makes them.
std::vector<FormPlan> programPlan()
{
    TApplication application(gArgc, gArgv);
    application.Initialize();
    CreateForms(application);
    std::vector<FormPlan> plans;
    for (TForm* form : application.Forms()) {
        FormPlan plan{form->objectName(),
                      form->windowTitle(),
                      form->windowFlags(),
                      form->size(),
                      planOf(*form->centralWidget()),
                      {}};
        if (form->menuWidget())
            plan.menu = menuPlanOf(form->menuBar()->actions());
        plans.push_back(plan);
    }
    return plans;
}

const std::vector<FormPlan>& plan()
{
    static const std::vector<FormPlan> plans = programPlan();
    return plans;
}

// ---------------------------------------------------------------- the same with bare Qt

QWidget* make(const WidgetPlan& plan, QWidget* parent)
{
    QWidget* widget = nullptr;
    if (plan.kind == "QLabel")
        widget = new QLabel(plan.text, parent);
    else if (plan.kind == "QLineEdit")
        widget = new QLineEdit(plan.text, parent);
    else if (plan.kind == "QPlainTextEdit")
        widget = new QPlainTextEdit(plan.text, parent);
    else if (plan.kind == "QPushButton")
        widget = new QPushButton(plan.text, parent);
    else if (plan.kind == "QRadioButton") {
        auto* radio = new QRadioButton(plan.text, parent);
        radio->setChecked(plan.checked);
        widget = radio;
    } else if (plan.kind == "QCheckBox") {
        auto* check = new QCheckBox(plan.text, parent);
        check->setChecked(plan.checked);
        widget = check;
    } else if (plan.kind == "QGroupBox")
        widget = new QGroupBox(plan.text, parent);
    else
        widget = new QWidget(parent);
    widget->setObjectName(plan.name);
    widget->setGeometry(plan.geometry);
    if (plan.bold) {
        QFont font;
        font.setBold(*plan.bold);
        widget->setFont(font);
    }
    for (const WidgetPlan& child : plan.children)
        make(child, widget);
    return widget;
}

void addMenu(const std::vector<MenuPlan>& entries, QWidget* menu)
{
    for (const MenuPlan& entry : entries) {
        if (entry.separator) {
            static_cast<QMenu*>(menu)->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (!entry.entries.empty()) {
            auto* sub = new QMenu(entry.text, menu);
            addMenu(entry.entries, sub);
            action = sub->menuAction();
            menu->addAction(action);
        } else {
            action = new QAction(entry.text, menu);
            menu->addAction(action);
        }
        action->setObjectName(entry.name);
    }
}

std::vector<std::unique_ptr<QMainWindow>> makeBareForms()
{
    std::vector<std::unique_ptr<QMainWindow>> forms;
    for (const FormPlan& form : plan()) {
        auto window = std::make_unique<QMainWindow>();
        window->setObjectName(form.name);
        window->setWindowTitle(form.title);
        window->setWindowFlags(form.flags);
        window->setCentralWidget(make(form.central, nullptr));
        if (!form.menu.empty())
            addMenu(form.menu, window->menuBar());
        window->setFixedSize(form.size);
        forms.push_back(std::move(window));
    }
    return forms;
}

// Qt's own "Windows" style, without the program's overstrike, and the program's font.
void useTheSameStyleAndFont(QApplication& app)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    app.setFont(PlatformFont());
}

using Clock = std::chrono::steady_clock;

// Shows `window` by `show` and returns once it, or a widget of it, has painted.
void showUntilPainted(QWidget& window, const std::function<void()>& show)
{
    struct PaintSeen : QObject {
        explicit PaintSeen(QWidget& window) : window(window) { }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && object->isWidgetType())
                painted = painted || static_cast<QWidget*>(object)->window() == &window;
            return false;
        }
        QWidget& window;
        bool painted = false;
    } seen(window);
    qApp->installEventFilter(&seen);
    show();
    while (!seen.painted)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    qApp->removeEventFilter(&seen);
}

void BM_StartupProgram(benchmark::State& state)
{
    plan();
    for (auto _ : state) {
        const auto start = Clock::now();
        TApplication application(gArgc, gArgv);
        application.Initialize();
        CreateForms(application);
        showUntilPainted(*Principal, [] { Principal->Show(); });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

void BM_StartupBareQt(benchmark::State& state)
{
    plan();
    for (auto _ : state) {
        const auto start = Clock::now();
        QApplication app(gArgc, gArgv);
        useTheSameStyleAndFont(app);
        auto forms = makeBareForms();
        QMainWindow& main = *forms.front();
        showUntilPainted(main, [&] { main.show(); });
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

// ---------------------------------------------------------------- one command

// The program, started for one run of a command benchmark and ended after
// it (the start-up benchmarks make applications of their own, one at a time).
struct RunningProgram {
    RunningProgram() : application(gArgc, gArgv)
    {
        application.Initialize();
        CreateForms(application);
        Principal->Show();
        QApplication::processEvents();
    }
    TApplication application;
};

// Closes the next message box as soon as its loop runs.
void closeTheNextBox()
{
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
}

void BM_CommandProgram(benchmark::State& state)
{
    const RunningProgram program;
    QAction* item = Principal->findChild<QAction*>(QStringLiteral("NCupom1"));
    for (auto _ : state) {
        closeTheNextBox();
        item->trigger();
    }
}

void BM_CommandBare(benchmark::State& state)
{
    const RunningProgram program;
    for (auto _ : state) {
        closeTheNextBox();
        char number[7] = {};
        const int32_t code = Tarvonix_FI_NumeroCupom(number);
        int32_t ack = 0, st1 = 0, st2 = 0;
        Tarvonix_FI_RetornoImpressora(&ack, &st1, &st2);
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Informações da Impressora"),
                        QStringLiteral("\nNº do Cupom: ") + QString::fromLatin1(number), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
        benchmark::DoNotOptimize(code);
    }
}

// Each side five times, the runs of all four interleaved at random, so that
// a load on the machine weighs on both sides of a ratio alike.
BENCHMARK(BM_StartupProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_StartupBareQt)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5);
BENCHMARK(BM_CommandProgram)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(BM_CommandBare)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(5);

} // namespace

int main(int argc, char** argv)
{
    // Qt's notes about the headless platform would drown the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    initializeInterleaved(argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of medians measured in this run, the program / its floor:\n");
    reporter.ratio("start-up to first paint", "BM_StartupProgram/", "BM_StartupBareQt/", 1.05);
    reporter.ratio("one command", "BM_CommandProgram/", "BM_CommandBare/", 1.05);
    benchmark::Shutdown();
    return 0;
}
