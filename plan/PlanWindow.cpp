/*
 * The plan editor's main window. A PlanModel with its undo stack feeds a PlanFilterModel for views
 * and sorting, which feeds an EntryRowModel shown in a table with frozen columns; screen indexes
 * are mapped back through both proxies before they name plan rows. Loading reads in the
 * background, may recalculate with another decimal separator, and judges against a specification
 * file beside the plan. Saves and recovery copies are written from row snapshots on worker
 * threads, one of each at a time, and FinishPendingWrites settles them before the plan or its path
 * is replaced. Copy, cut, clear, fill and paste all end in WriteCells.
 */
#include "plan/PlanWindow.h"

#include "calc/BendTables.h"
#include "lineplan/PlanClipboard.h"
#include "lineplan/PlanFile.h"
#include "lineplan/PlanSpecificationVerdict.h"
#include "lineplan/ScreenEdit.h"
#include "lineplan/SeparatorGuess.h"
#include "lineplan/DashReasons.h"
#include "plan/BackgroundWork.h"
#include "plan/BackgroundWrite.h"
#include "plan/JointDetails.h"
#include "plan/MemoryReserve.h"
#include "plan/PlanDelegate.h"
#include "plan/PlanMessages.h"
#include "plan/PlanSheets.h"
#include "lineplan/PlanBendingLog.h"
#include "plan/PlanLogFile.h"
#include "plan/SpecificationDialog.h"
#include "regional/SystemFormatSettings.h"
#include "sheets/JointDrawing.h"
#include "sheets/SheetPdf.h"
#include "plan/VerdictLegend.h"
#include "widgets/FrozenColumnsTable.h"
#include "widgets/PaintedView.h"
#include "widgets/ShortenedTextEdit.h"
#include "workbook/WorkbookError.h"
#include "workbook/WorkbookReader.h"
#include "workbook/XlsxWriter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>
#include <set>

namespace {

// AddRecent drops the oldest entries beyond this many.
constexpr int kRecentFiles = 8;
// The details pane on a first start: room for its first lines, the rest for joints.
constexpr int kDetailsHeight = 230;
const QString kCsvFilter = QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*)");
// The first filter is the dialog's default and also takes workbooks, which Load sends through
// ChooseSheet.
const QString kOpenFilter =
    QStringLiteral("Plany (*.csv *.txt *.xlsx *.ods);;Pliki CSV (*.csv);;Skoroszyty (*.xlsx *.ods);;Wszystkie pliki (*)");
const QString kXlsxFilter = QStringLiteral("Skoroszyty Excel (*.xlsx);;Wszystkie pliki (*)");
const QString kPdfFilter = QStringLiteral("Pliki PDF (*.pdf);;Wszystkie pliki (*)");

// Only a single local file whose name ends in .csv (any letter case) is taken. Several files, a
// remote URL or a workbook give nothing, so the drag is refused.
std::optional<QString> DroppedCsv(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

// A question with answers of its own, the first the default and the last
// the one Escape gives; the index of the answer given.
std::size_t Answer(QWidget* parent, const QString& text,
                   std::initializer_list<std::pair<QString, QMessageBox::ButtonRole>> answers) {
    QMessageBox question(QMessageBox::Question, PlanWindow::tr("Plan gięcia linii"), text, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> buttons;
    for (const auto& [answer, role] : answers) buttons.push_back(question.addButton(answer, role));
    question.setDefaultButton(buttons.front());
    question.setEscapeButton(buttons.back());
    question.exec();
    // A close that matches none of the buttons gives end(), which the min turns into the last
    // answer, the same as Escape.
    const auto given = std::find(buttons.begin(), buttons.end(), question.clickedButton());
    return static_cast<std::size_t>(std::min(given, buttons.end() - 1) - buttons.begin());
}

// A question with two answers of its own; true for the first.
bool Ask(QWidget* parent, const QString& text, const QString& yes, const QString& no) {
    return Answer(parent, text, {{yes, QMessageBox::AcceptRole}, {no, QMessageBox::RejectRole}}) == 0;
}

}  // namespace

// The recovery copy is made from the store at once, so the window owns a copy from the start. The
// sheet maker is built in place from the model's settings and is rebuilt on every model reset.
PlanWindow::PlanWindow(int recoveryInterval, QWidget* parent, const QString& recoveryFolder)
    : QMainWindow(parent), model_(undoStack_, SystemFormatSettings()), recoveryStore_(recoveryFolder),
      recovery_(recoveryStore_.NewCopy()), table_(new FrozenColumnsTable),
      sheetMaker_(std::in_place, model_.Settings()), details_(new ShortenedTextEdit), drawing_(new PaintedView),
      status_(new QLabel), reading_(new QLabel) {
    // The reserve is taken before any plan exists, so that even the first out-of-memory message
    // has memory to release.
    MemoryReserve::Take();
    // The chain is model_ → filter_ → entryRow_ → table_. A table index must pass through SourceOf
    // before it can name a plan row.
    filter_.setSourceModel(&model_);
    entryRow_.setSourceModel(&filter_);
    table_->setModel(&entryRow_);
    // The delegate is parented to the table, which deletes it.
    table_->setItemDelegate(new PlanDelegate(table_));
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder);  // file order until a header is clicked
    // AnyKeyPressed lets typing start an edit; PlanDelegate then selects the old text, so the
    // typing replaces it.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    // Fixed row heights: a plan of a million rows must not measure each one.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows as tight as the text allows, so that a laptop's screen shows many joints.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->horizontalHeader()->setSectionsMovable(false);
    // The header's context menu lists the column actions that BuildMenus adds to it, so
    // right-clicking a header shows or hides columns.
    table_->horizontalHeader()->setContextMenuPolicy(Qt::ActionsContextMenu);
    table_->setAccessibleName(tr("Tabela sztang"));
    details_->setAccessibleName(tr("Szczegóły sztangi"));
    drawing_->setAccessibleName(tr("Rysunek sztangi"));
    // The counts are a label's text, which the bus gives only as the label's name.
    statusBar()->setAccessibleName(tr("Podsumowanie planu"));
    menuBar()->setAccessibleName(tr("Pasek menu"));

    // joint_ has to exist before BuildMenus, which ties the details toggle to its visibility.
    joint_ = new QSplitter(Qt::Horizontal);
    QSplitter* joint = joint_;
    joint->setAccessibleName(tr("Szczegóły i rysunek sztangi"));
    joint->addWidget(details_);
    joint->addWidget(drawing_);
    joint->setSizes({480, 720});
    splitter_ = new QSplitter(Qt::Vertical);
    splitter_->setAccessibleName(tr("Tabela i szczegóły sztangi"));
    splitter_->addWidget(table_);
    splitter_->addWidget(joint);
    // Only the table takes the window's growth; the details pane keeps its height.
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 0);
    setCentralWidget(splitter_);
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(reading_);
    setAcceptDrops(true);

    // The menus come before RestoreSettings, which reads detailsShown_, an action that BuildMenus
    // creates.
    BuildMenus();
    menuBar()->setCornerWidget(new VerdictLegend, Qt::TopRightCorner);
    // Each fixed column gets its header's width plus 24, but at least 70: a header 60 wide gives
    // 84, and one 30 wide gives 70.
    for (int c = 0; c < PlanColumnCount(); ++c) {
        const QString header = model_.headerData(c, Qt::Horizontal).toString();
        table_->setColumnWidth(c, std::max(70, table_->fontMetrics().horizontalAdvance(header) + 24));
    }
    // The machine column fits the longest list entry plus 36, where other columns get their
    // header's width plus 24.
    int machineWidth = 0;
    for (std::string_view machine : MachineEntries())
        machineWidth = std::max(machineWidth, table_->fontMetrics().horizontalAdvance(FromUtf8(machine)) + 36);
    table_->setColumnWidth(PlanColumnOf(InputColumn::Machine), machineWidth);
    // The name and the verdict stay in sight while the figures scroll.
    table_->setColumnWidth(PlanColumnOf(InputColumn::Joint), 150);
    table_->setColumnWidth(PlanColumnOf(ShownColumn::Verdict), 250);
    // Every column up to and including the verdict is frozen; the verdict's column number plus one
    // is their count.
    table_->SetFrozenColumns(PlanColumnOf(ShownColumn::Verdict) + 1);
    table_->Pane().setAccessibleName(tr("Sztanga i wynik"));
    // Where a saved header state exists, it overrides the widths set above.
    RestoreSettings();

    // The [*] in the title shows whenever the undo stack is away from its clean index.
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(&model_, &PlanModel::countsChanged, this, &PlanWindow::UpdateStatus);
    // The model runs its recalculations through this callback: small plans inline, larger ones
    // through RunToEnd with a label.
    model_.SetLongWork([this](long long rows, const std::function<void()>& work) {
        // A plan of a few thousand rows is recalculated sooner than a dialog shows.
        if (rows <= PlanFilterModel::kInlineRows) {
            work();
        } else {
            RunToEnd(this, tr("Przeliczanie planu…"), work);
        }
    });
    connect(&model_, &PlanModel::outOfMemory, this,
            [this] { ShowOutOfMemory(this, OutOfMemoryMessage(tr("Zmiana komórki"))); });
    connect(&filter_, &PlanFilterModel::outOfMemory, this,
            [this] { ShowOutOfMemory(this, OutOfMemoryMessage(tr("Sortowanie i wybór widoku"))); });
    // first and last are source-model indexes, so they are compared with the current source row,
    // not with a screen row.
    connect(&model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        // Only the current joint is shown: a change elsewhere leaves the details as they are.
        const int row = CurrentSourceRow();
        if (row >= first.row() && row <= last.row()) UpdateDetails();
    });
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
        // A plan opened may read numbers with another separator.
        sheetMaker_.emplace(model_.Settings());
        // UpdateDetails runs after the maker is rebuilt, so the details use the new plan's
        // settings.
        UpdateDetails();
        reading_->clear();  // a plan opened says anew how it was read
    });
    // Moving the current cell refreshes the details pane for that joint.
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &PlanWindow::UpdateDetails);
    // Queued, so the warning opens after the model's setData has returned and not while the edit
    // is under way.
    connect(&model_, &PlanModel::editRefused, this,
            [this](const QString& message) { ShowWarning(this, message); },
            Qt::QueuedConnection);
    // Each background write reports back on the GUI thread when its future finishes.
    // FinishPendingWrites may have handled the result already, which FinishSave and
    // FinishRecoveryWrite detect from pendingSave_ and recoveryPendingAt_.
    connect(&saveWrite_, &QFutureWatcher<QString>::finished, this, &PlanWindow::FinishSave);
    connect(&recoveryWrite_, &QFutureWatcher<QString>::finished, this, &PlanWindow::FinishRecoveryWrite);
    // After the view's own header has taken the reset.
    connect(&entryRow_, &QAbstractItemModel::modelReset, this, &PlanWindow::PlaceExtraColumns);
    // Text typed into the entry row becomes a cell of a new row just past the rows the filter
    // shows, as one undo step. A column that EditColumnAt does not map drops the text.
    connect(&entryRow_, &EntryRowModel::entered, this, [this](int column, const QString& text) {
        if (const std::optional<EditColumn> edited = model_.EditColumnAt(column))
            WriteCells({{filter_.rowCount(), *edited, text}}, tr("Dodanie sztangi"));
    });
    // The timer runs from the start; WriteRecovery itself skips plans that are clean or already
    // copied.
    recoveryTimer_.setInterval(recoveryInterval);
    connect(&recoveryTimer_, &QTimer::timeout, this, &PlanWindow::WriteRecovery);
    recoveryTimer_.start();
    UpdateTitle();
    UpdateStatus();
}

PlanWindow::~PlanWindow() {
    // The workers hold snapshots of the rows, but the recovery copy's lock is ours.
    saveWrite_.waitForFinished();
    recoveryWrite_.waitForFinished();
}

// Menu texts and shortcuts both go through tr, so a translation can change them.
void PlanWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Plik"));
    file->addAction(tr("&Nowy"), QKeySequence(tr("Ctrl+N")), this, &PlanWindow::NewPlan);
    file->addAction(tr("&Otwórz…"), QKeySequence(tr("Ctrl+O")), this, &PlanWindow::Open);
    recentMenu_ = file->addMenu(tr("Ostatnio otwierane"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &PlanWindow::FillRecentMenu);
    file->addAction(tr("&Zapisz"), QKeySequence(tr("Ctrl+S")), this, &PlanWindow::Save);
    file->addAction(tr("Zapisz &jako…"), QKeySequence(tr("Ctrl+Shift+S")), this, &PlanWindow::SaveAs);
    file->addAction(tr("&Eksportuj wyniki (CSV)…"), QKeySequence(tr("Ctrl+E")), this, &PlanWindow::Export);
    file->addAction(tr("Eksportuj wyniki (&XLSX)…"), QKeySequence(tr("Ctrl+Alt+E")), this, &PlanWindow::ExportXlsx);
    file->addSeparator();
    file->addAction(tr("Eksportuj karty gięcia (&PDF)…"), QKeySequence(tr("Ctrl+Shift+E")), this,
                    &PlanWindow::ExportSheets);
    file->addAction(tr("Podgląd &wydruku…"), QKeySequence(tr("Ctrl+Shift+P")), this, &PlanWindow::PreviewSheets);
    file->addAction(tr("&Drukuj karty gięcia…"), QKeySequence(tr("Ctrl+P")), this, &PlanWindow::PrintSheetsDialog);
    // Both log actions pass their format only to the suggested name and filter; ExportLogTo picks
    // the format from the name finally given.
    file->addAction(tr("Eksportuj dziennik gięcia (PDF)…"), QKeySequence(tr("Ctrl+Shift+L")), this,
                    [this] { ExportLog(true); });
    file->addAction(tr("Eksportuj dziennik gięcia (CSV)…"), QKeySequence(tr("Ctrl+Alt+L")), this,
                    [this] { ExportLog(false); });
    file->addSeparator();
    file->addAction(tr("Specyfikacja &gięcia…"), QKeySequence(tr("Ctrl+Shift+G")), this, &PlanWindow::ChooseSpecification);
    file->addSeparator();
    file->addAction(tr("Za&kończ"), QKeySequence(tr("Ctrl+Q")), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edycja"));
    // The undo and redo actions enable and rename themselves from the stack.
    QAction* undo = undoStack_.createUndoAction(this, tr("Cofnij"));
    undo->setShortcut(QKeySequence(tr("Ctrl+Z")));
    QAction* redo = undoStack_.createRedoAction(this, tr("Ponów"));
    redo->setShortcuts({QKeySequence(tr("Ctrl+Y")), QKeySequence(tr("Ctrl+Shift+Z"))});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    edit->addAction(tr("Wy&tnij"), QKeySequence(tr("Ctrl+X")), this, &PlanWindow::Cut);
    edit->addAction(tr("&Kopiuj"), QKeySequence(tr("Ctrl+C")), this, &PlanWindow::Copy);
    edit->addAction(tr("&Wklej"), QKeySequence(tr("Ctrl+V")), this, &PlanWindow::Paste);
    edit->addSeparator();
    QAction* clear = edit->addAction(tr("Usuń za&wartość"), this, &PlanWindow::ClearCells);
    clear->setShortcuts({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    edit->addAction(tr("Wypełnij w &dół"), QKeySequence(tr("Ctrl+D")), this, &PlanWindow::FillDown);
    edit->addSeparator();
    edit->addAction(tr("&Dodaj sztangę"), QKeySequence(Qt::Key_Insert), this, &PlanWindow::AddJoint);
    edit->addAction(tr("&Usuń sztangi"), QKeySequence(tr("Ctrl+-")), this, &PlanWindow::RemoveJoints);

    QMenu* view = menuBar()->addMenu(tr("&Widok"));
    auto* views = new QActionGroup(this);
    // The group makes the four views exclusive; Ctrl+1 to Ctrl+4 follow the order of this array.
    const std::pair<QString, PlanView> choices[] = {
        {tr("&Wszystkie sztangi"), PlanView::All},
        {tr("Tylko &niemieszczące się"), PlanView::DoNotFit},
        {tr("Tylko z &błędem"), PlanView::Failed},
        {tr("Tylko niezgodne ze &specyfikacją"), PlanView::BreaksSpecification},
    };
    int key = Qt::Key_1;
    for (const auto& [text, choice] : choices) {
        QAction* action = view->addAction(text);
        // Qt::Key_1 to Key_9 are consecutive values, so key++ walks through the digit keys.
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key++)));
        action->setCheckable(true);
        action->setChecked(choice == PlanView::All);
        views->addAction(action);
        // Each action's lambda captures its own choice by value, since the loop's binding does not
        // outlive the iteration.
        connect(action, &QAction::triggered, this, [this, choice = choice] { filter_.SetView(choice); });
    }
    view->addSeparator();
    const std::pair<QString, ColumnView> columnViews[] = {
        {tr("Kolumny: &wejście i wynik"), ColumnView::InputsAndVerdict},
        {tr("Kolumny: wyniki &maszyny"), ColumnView::MachineResults},
        {tr("Kolumny: wszystki&e"), ColumnView::All},
    };
    key = Qt::Key_1;
    // Alt+1 to Alt+3 apply a column preset through ShowColumns; these actions are not checkable.
    for (const auto& [text, choice] : columnViews) {
        QAction* action = view->addAction(text);
        action->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(key++)));
        connect(action, &QAction::triggered, this, [this, choice = choice] { ShowColumns(choice); });
    }
    QMenu* columns = view->addMenu(tr("&Kolumny"));
    // One checkable action per fixed column, in column order, and the same actions appear in the
    // header's context menu. Extra columns beyond PlanColumnCount get none.
    for (int c = 0; c < PlanColumnCount(); ++c) {
        QAction* action = columns->addAction(model_.headerData(c, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::toggled, this, [this, c](bool shown) { table_->setColumnHidden(c, !shown); });
        table_->horizontalHeader()->addAction(action);
    }
    // The checks are refreshed from the table each time the menu opens, because ShowColumns and
    // restored settings hide columns without going through these actions. The action at position c
    // stands for column c only while nothing else is added to this menu.
    connect(columns, &QMenu::aboutToShow, this, [this, columns] {
        const auto actions = columns->actions();
        for (int c = 0; c < actions.size(); ++c) actions[c]->setChecked(!table_->isColumnHidden(c));
    });
    view->addSeparator();
    detailsShown_ = view->addAction(tr("&Szczegóły sztangi"));
    detailsShown_->setShortcut(QKeySequence(Qt::Key_F6));
    detailsShown_->setCheckable(true);
    detailsShown_->setChecked(true);
    // The toggle hides the whole details-and-drawing splitter; RestoreSettings sets it from the
    // saved settings.
    connect(detailsShown_, &QAction::toggled, joint_, &QWidget::setVisible);
}

// Shows each fixed column exactly when ShownIn accepts it for the preset; extra columns are left
// as they are.
void PlanWindow::ShowColumns(ColumnView choice) {
    const auto columns = PlanColumns();
    for (int c = 0; c < PlanColumnCount(); ++c) table_->setColumnHidden(c, !ShownIn(choice, columns[static_cast<std::size_t>(c)]));
}

// Only the file name, without its folder, or a placeholder for a plan never saved.
QString PlanWindow::PlanName() const { return path_.isEmpty() ? tr("Bez nazwy") : QFileInfo(path_).fileName(); }

// Qt puts the modified mark where [*] stands while setWindowModified(true) holds.
void PlanWindow::UpdateTitle() { setWindowTitle(tr("Plan gięcia linii — %1[*]").arg(PlanName())); }

// The count of joints that break the specification is appended only while a specification is in
// use.
QString PlanWindow::StatusText() const {
    const PlanCounts counts = model_.Counts();
    QString text = TotalsText(counts) + tr(" · nie da się ocenić: %1").arg(counts.unjudged);
    if (specification_) text += tr(" · niezgodne ze specyfikacją: %1").arg(model_.BreakingSpecification());
    return text;
}

void PlanWindow::UpdateStatus() { status_->setText(StatusText()); }

QString PlanWindow::ReadingStatus() const { return reading_->text(); }

QString PlanWindow::DetailsText() const { return details_->toPlainText(); }

// Rebuilds the details text and the drawing for the current source row, and empties both when no
// joint is current.
void PlanWindow::UpdateDetails() {
    const int row = CurrentSourceRow();
    if (row < 0) {
        details_->SetWholeText({});
        drawing_->SetPaint({});
        return;
    }
    // The sheet is computed here with sheetMaker_'s current settings, then moved into the paint
    // closure.
    BendSheet sheet = sheetMaker_->Make(InputOf(model_.Row(row), model_.Used()));
    QString details = JointDetails(sheet, row);
    // A row without figures gets its reasons after a blank line.
    if (const QString why = WhyNoFigures(model_.Row(row)); !why.isEmpty()) details += QStringLiteral("\n\n") + why;
    // The verdict is added only when a specification is in use and JudgePlanRow gives one for this
    // row.
    if (specification_) {
        if (const auto judged = JudgePlanRow(model_, row, specification_->values))
            details += QStringLiteral("\n\n") + SpecificationVerdictText(*judged);
    }
    details_->SetWholeText(details);
    drawing_->setAccessibleDescription(tr("Sztanga %1 w skali: prostki, łuk i znaczniki skoków.").arg(sheet.joint));
    // The closure owns the sheet, so repaints keep drawing this joint until the next UpdateDetails
    // replaces it.
    drawing_->SetPaint([sheet = std::move(sheet)](QPainter& painter, const QRectF& area) {
        PaintJointDrawing(painter, area, sheet);
    });
}

// Maps through the entry-row proxy and then the filter; an index with no source row comes out
// invalid, which CurrentSourceRow turns into -1.
QModelIndex PlanWindow::SourceOf(const QModelIndex& shown) const { return filter_.mapToSource(entryRow_.mapToSource(shown)); }

int PlanWindow::CurrentSourceRow() const {
    const QModelIndex current = SourceOf(table_->currentIndex());
    return current.isValid() ? current.row() : -1;
}

// Every new path is first taken as a CSV path; Load sets pathIsWorkbook_ afterwards when the file
// was a workbook.
void PlanWindow::SetPath(const QString& path) {
    path_ = path;
    pathIsWorkbook_ = false;
    UpdateTitle();
}

// Returns true when the caller may go on to replace or close the plan: nothing unsaved, the save
// succeeded, or the changes were discarded. Pending writes are settled first, so the clean state
// it reads is final.
bool PlanWindow::MaybeSave() {
    FinishPendingWrites();
    if (undoStack_.isClean()) return true;
    // The answers are Save (0), Don't save (1) and Cancel (2); Escape also gives Cancel.
    const std::size_t answer = Answer(this, tr("Zapisać zmiany w planie „%1”?").arg(PlanName()),
                                      {{tr("Zapisz"), QMessageBox::AcceptRole},
                                       {tr("Nie zapisuj"), QMessageBox::DestructiveRole},
                                       {tr("Anuluj"), QMessageBox::RejectRole}});
    if (answer == 0) {
        // A workbook plan has no save path, so saving asks for a CSV name, and leaving that empty
        // cancels the caller.
        const QString path = SavePath().isEmpty() ? AskSavePath() : SavePath();
        return !path.isEmpty() && SaveAndWait(path);
    }
    if (answer == 1) {
        // Discarding also drops the recovery copy, so the next start does not offer these changes.
        RemoveRecovery();
        return true;
    }
    return false;
}

// Resets to an empty plan with the system settings and no specification. Clearing the undo history
// makes the empty plan clean, and the reset recovery mark lets the next change be copied anew.
void PlanWindow::NewPlan() {
    if (!MaybeSave()) return;
    model_.Reset({}, UsedColumns(), SystemFormatSettings());
    undoStack_.clear();
    recoveryWrittenAt_ = -1;
    SetPath({});
    specification_.reset();
    UseSpecification();
}

// Opens the dialog in the last folder used, and a save dialog also suggests a name in it. The
// folder of any chosen file is remembered; a cancelled dialog keeps the old one.
QString PlanWindow::AskFile(bool save, const QString& caption, const QString& suggested, const QString& filter) {
    QSettings settings;
    const QString folder = settings.value(QStringLiteral("lastFolder")).toString();
    const QString start = suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
    const QString path = save ? QFileDialog::getSaveFileName(this, caption, start, filter)
                              : QFileDialog::getOpenFileName(this, caption, folder, filter);
    if (!path.isEmpty()) settings.setValue(QStringLiteral("lastFolder"), QFileInfo(path).absolutePath());
    return path;
}

void PlanWindow::Open() {
    if (!MaybeSave()) return;
    const QString path = AskFile(false, tr("Otwórz plan"), {}, kOpenFilter);
    if (!path.isEmpty()) OpenFile(path);
}

// OpenFile always adds the file to the recent list.
bool PlanWindow::OpenFile(const QString& path) { return Load(path, true); }

// Settles pending writes, picks a sheet for a workbook, reads and computes in the background, then
// shows the plan. Every failure or cancel before ShowPlan returns false and leaves the plan on
// screen untouched.
bool PlanWindow::Load(const QString& path, bool remember) {
    FinishPendingWrites();
    const QString name = QFileInfo(path).fileName();
    std::optional<LoadedPlan> loaded;
    bool workbook = false;
    try {
        workbook = IsWorkbookFile(path);
        // A CSV reads with an empty sheet name; a workbook of several sheets asks which one, and
        // declining returns false without a message.
        std::optional<std::string> sheet = workbook ? ChooseSheet(path, name) : std::string();
        if (!sheet) return false;
        loaded = ReadWithProgress(path, name, *sheet);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(this, TooLargeMessage(name));
        return false;
    } catch (const WorkbookError& error) {
        // WorkbookError is turned into text by WorkbookMessage rather than by what().
        ShowWarning(this, NotOpenedMessage(name, WorkbookMessage(error).toStdString().c_str()));
        return false;
    } catch (const std::exception& error) {
        ShowWarning(this, NotOpenedMessage(name, error.what()));
        return false;
    }
    // Empty when the reading was cancelled.
    if (!loaded) return false;
    // The plan opened is judged once, against the specification beside it.
    model_.SetSpecification(std::nullopt);
    ShowPlan(std::move(*loaded));
    // The absolute path is stored, so the recent list and the specification beside the plan do not
    // depend on the working folder.
    SetPath(QFileInfo(path).absoluteFilePath());
    // Set after SetPath, which resets it.
    pathIsWorkbook_ = workbook;
    if (remember) AddRecent(path_);
    LoadSpecificationBeside(path_);
    return true;
}

// A missing file leaves no specification, and one that does not read warns and leaves none; either
// way the model is judged again.
void PlanWindow::LoadSpecificationBeside(const QString& planPath) {
    specification_.reset();
    const QString beside = SpecificationBeside(planPath);
    if (QFileInfo::exists(beside)) {
        try {
            specification_ = ReadPlanSpecification(beside);
        } catch (const PlanReadError& error) {
            ShowWarning(this, QString::fromStdString(error.what()));
        }
    }
    UseSpecification();
}

void PlanWindow::UseSpecification() {
    // The model gets only the values; the file's path and text stay in specification_ for
    // KeepSpecificationBeside.
    model_.SetSpecification(specification_ ? std::optional(specification_->values) : std::nullopt);
    UpdateStatus();
    UpdateDetails();
}

void PlanWindow::ChooseSpecification() {
    // A plan that has never been saved offers no path beside it.
    SpecificationDialog dialog(specification_, path_.isEmpty() ? QString() : SpecificationBeside(path_), this);
    if (dialog.exec() != QDialog::Accepted) return;
    specification_ = dialog.Chosen();
    UseSpecification();
}

// A workbook with one sheet opens without asking; otherwise the first sheet is preselected in a
// list that cannot be edited.
std::optional<std::string> PlanWindow::ChooseSheet(const QString& path, const QString& name) {
    const std::vector<std::string> sheets = WorkbookSheetNames(path);
    if (sheets.size() == 1) return sheets.front();
    QStringList names;
    for (const std::string& sheet : sheets) names << QString::fromStdString(sheet);
    bool chosen = false;
    const QString sheet = QInputDialog::getItem(this, tr("Arkusz skoroszytu"),
                                                tr("Skoroszyt „%1” ma kilka arkuszy. Który otworzyć?").arg(name), names,
                                                0, false, &chosen);
    if (!chosen) return std::nullopt;
    return sheet.toStdString();
}

// Empty for a workbook plan, which makes Save and MaybeSave ask for a CSV name.
QString PlanWindow::SavePath() const { return pathIsWorkbook_ ? QString() : path_; }

// Reads with the system's decimal separator. When BetterSeparator suggests another one, the first
// pass skips recalculating, the user picks a separator, and the plan is recalculated once with it.
// Returns nothing when either background step is cancelled.
std::optional<PlanWindow::LoadedPlan> PlanWindow::ReadWithProgress(const QString& path, const QString& name,
                                                                   const std::string& sheet) {
    LoadedPlan loaded{{}, SystemFormatSettings()};
    PlanContents& plan = loaded.plan;
    TFormatSettings& settings = loaded.settings;
    const qint64 size = QFileInfo(path).size();
    // About 35 bytes a joint in a usual plan: enough for the bar to move.
    const long long expected = std::max<long long>(1, size / 35);
    std::optional<char32_t> better;
    if (!RunInBackground(this, tr("Wczytywanie planu „%1”…").arg(name), expected, [&](const KeepGoing& keepGoing) {
            plan = ReadPlanFile(path, keepGoing, settings.DecimalSeparator, sheet);
            better = BetterSeparator(plan, settings);
            // With another separator suggested, recalculating waits for the user's choice, so the
            // plan is computed only once.
            if (!better) RecalculatePlan(plan, settings, keepGoing);
        }))
        return std::nullopt;
    if (better) {
        const QString text =
            tr("Liczby w planie „%1” są zapisane z separatorem dziesiętnym „%2”, a ustawienia regionalne "
               "używają „%3”. Czytać ten plan z separatorem „%2”?")
                .arg(name, SeparatorText(*better), SeparatorText(settings.DecimalSeparator));
        // Both buttons name their separator; the suggested one comes first and is the default, and
        // Escape keeps the system's.
        if (Ask(this, text, tr("Czytaj z „%1”").arg(SeparatorText(*better)),
                tr("Czytaj z „%1”").arg(SeparatorText(settings.DecimalSeparator))))
            settings.DecimalSeparator = *better;
        // This runs even when the system separator is kept, since the first pass did not
        // recalculate.
        if (!RunInBackground(this, tr("Przeliczanie planu…"), static_cast<long long>(plan.rows.size()),
                             [&](const KeepGoing& keepGoing) { RecalculatePlan(plan, settings, keepGoing); }))
            return std::nullopt;
    }
    return loaded;
}

// Moves every extra column (past PlanColumnCount) on screen to just after the rightmost input
// column, in its own order: with inputs ending at place 9, the extras go to 10, 11 and so on.
void PlanWindow::PlaceExtraColumns() {
    QHeaderView* header = table_->horizontalHeader();
    int lastInput = 0;
    for (InputColumn column : AllInputColumns) lastInput = std::max(lastInput, header->visualIndex(PlanColumnOf(column)));
    for (int column = PlanColumnCount(); column < model_.columnCount(); ++column)
        header->moveSection(header->visualIndex(column), ++lastInput);
}

// Each column is clamped between 90 and its share of the window width, and 90 is also the limit
// when the window is narrow. In a window 1000 wide, the joint column ends between 90 and 200 and
// the verdict between 90 and 333.
void PlanWindow::FitFrozenColumns() {
    // Wide enough for the names and verdicts in sight, leaving half the window to the figures.
    const std::pair<int, int> columns[] = {{PlanColumnOf(InputColumn::Joint), width() / 5},
                                           {PlanColumnOf(ShownColumn::Verdict), width() / 3}};
    for (const auto& [column, most] : columns) {
        table_->resizeColumnToContents(column);
        table_->setColumnWidth(column, std::clamp(table_->columnWidth(column), 90, std::max(90, most)));
    }
}

// Replaces the model's rows and settings and clears the undo history, so the new plan is clean.
// The cursor goes to the first row, so the details show that joint.
void PlanWindow::ShowPlan(LoadedPlan loaded) {
    model_.Reset(std::move(loaded.plan.rows), loaded.plan.used, loaded.settings, loaded.plan.counts);
    reading_->setText(tr("Odczytano: %1; zapis w UTF-8").arg(ReadingText(loaded.plan.reading)));
    undoStack_.clear();
    // -1 matches no undo index, so the first change gets a recovery copy.
    recoveryWrittenAt_ = -1;
    if (model_.rowCount() > 0) table_->setCurrentIndex(entryRow_.index(0, 0));
    FitFrozenColumns();
}

void PlanWindow::Save() {
    if (!SavePath().isEmpty()) return SaveTo(SavePath());
    SaveAs();
}

QString PlanWindow::AskSavePath() {
    // A plan read from a workbook is saved as a CSV beside it, never over it.
    const QString suggested = path_.isEmpty()       ? tr("plan.csv")
                              : pathIsWorkbook_ ? QFileInfo(path_).completeBaseName() + QStringLiteral(".csv")
                                                : QFileInfo(path_).fileName();
    return AskFile(true, tr("Zapisz plan jako"), suggested, kCsvFilter);
}

void PlanWindow::SaveAs() {
    const QString path = AskSavePath();
    if (!path.isEmpty()) SaveTo(path);
}

// The undo index at this moment is kept, so FinishSave can tell whether later edits missed the
// file.
void PlanWindow::SaveTo(const QString& path) {
    // One write of a plan at a time, so that the last one asked is what the file holds.
    FinishPendingWrites();
    pendingSave_ = PendingSave{path, undoStack_.index()};
    // The worker gets a snapshot, not the live model, so editing can go on during the write.
    saveWrite_.setFuture(WriteOffThread(
        [path, rows = model_.Snapshot(), used = model_.Used()] { WriteFileAtomically(path, PlanText(*rows, used)); }));
}

// Used where the caller must know the outcome before going on, as when closing.
bool PlanWindow::SaveAndWait(const QString& path) {
    SaveTo(path);
    saveWrite_.waitForFinished();
    return FinishSave();
}

// Runs once per save: pendingSave_ is cleared first, so the watcher's finished signal after
// FinishPendingWrites has handled the result returns false. The worker's result is an error text,
// empty on success.
bool PlanWindow::FinishSave() {
    if (!pendingSave_) return false;
    const PendingSave save = *std::exchange(pendingSave_, std::nullopt);
    const QString failure = saveWrite_.result();
    if (!failure.isEmpty()) {
        ShowWarning(this, failure);
        emit saveFinished(false);
        return false;
    }
    // Changes made while it was written are not in the file: they stay unsaved, and in the copy.
    if (undoStack_.index() == save.undoIndex) {
        undoStack_.setClean();
        RemoveRecovery();
    }
    // The path is taken only on success, so a failed Save As keeps the old name.
    SetPath(QFileInfo(save.path).absoluteFilePath());
    AddRecent(path_);
    // The specification is copied beside the new path, so it opens again with the plan.
    KeepSpecificationBeside();
    emit saveFinished(true);
    return true;
}

// Nothing is written when the specification already lives beside the plan; after a successful
// write, its path is the one beside.
void PlanWindow::KeepSpecificationBeside() {
    if (!specification_) return;
    const QString beside = SpecificationBeside(path_);
    if (QFileInfo(specification_->path) == QFileInfo(beside)) return;
    try {
        WriteFileAtomically(beside, specification_->text);
        specification_->path = beside;
    } catch (const PlanWriteError& error) {
        ShowWarning(this, QString::fromStdString(error.what()));
    }
}

// Waits for each background write in turn and handles its result, so nothing after this sees a
// write under way.
void PlanWindow::FinishPendingWrites() {
    if (pendingSave_) {
        saveWrite_.waitForFinished();
        FinishSave();
    }
    if (recoveryPendingAt_ >= 0) {
        recoveryWrite_.waitForFinished();
        FinishRecoveryWrite();
    }
}

// The suggested name is the plan's base name, or a default, plus a suffix.
void PlanWindow::Export() {
    const QString suggested = QFileInfo(path_.isEmpty() ? tr("plan") : path_).completeBaseName() + tr("-wyniki.csv");
    const QString path = AskFile(true, tr("Eksportuj wyniki"), suggested, kCsvFilter);
    if (!path.isEmpty()) ExportTo(path);
}

// Results are computed from the model on the GUI thread and written in one atomic replace; a
// failure warns and returns false.
bool PlanWindow::ExportTo(const QString& path) {
    try {
        WriteFileAtomically(path, ResultsText(model_.Rows(), model_.Used(), model_.Settings(), model_.Specification()));
    } catch (const PlanWriteError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void PlanWindow::ExportXlsx() {
    const QString suggested = QFileInfo(path_.isEmpty() ? tr("plan") : path_).completeBaseName() + tr("-wyniki.xlsx");
    const QString path = AskFile(true, tr("Eksportuj wyniki"), suggested, kXlsxFilter);
    if (!path.isEmpty()) ExportXlsxTo(path);
}

bool PlanWindow::ExportXlsxTo(const QString& path) {
    try {
        const TFormatSettings settings = model_.Settings();
        // The CSV text is made first, then turned into a workbook with the decimal separator it
        // was written with.
        WriteFileAtomically(path, XlsxFromCsv(ResultsText(model_.Rows(), model_.Used(), settings, model_.Specification()),
                                              settings.DecimalSeparator));
    } catch (const WorkbookError& error) {
        ShowWarning(this, WorkbookMessage(error));
        return false;
    } catch (const PlanWriteError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

// The plan rows of all selected cells, ascending, each once.
std::vector<int> PlanWindow::SelectedRows() const {
    std::set<int> rows;
    for (const auto& [row, column] : SelectedCells()) rows.insert(row);
    return {rows.begin(), rows.end()};
}

// An empty plan gets a notice and no joints.
std::optional<std::vector<int>> PlanWindow::ChooseSheetJoints() {
    if (model_.rowCount() == 0) {
        QMessageBox::information(this, tr("Plan gięcia linii"), tr("Plan nie ma sztang, z których można zrobić karty gięcia."));
        return std::nullopt;
    }
    std::vector<int> selected = SelectedRows();
    // One row is always selected where the current joint is: only a choice of more asks.
    if (selected.size() <= 1 || static_cast<int>(selected.size()) == model_.rowCount())
        return AllJoints(model_.Rows().size());
    // With 3 of 10 rows selected, the question names 10 and 3. All gives every row, Selected gives
    // the three rows in plan order, and Cancel or Escape gives nothing.
    const std::size_t answer =
        Answer(this,
               tr("Karty gięcia wszystkich sztang planu (%1) czy tylko zaznaczonych (%2)?")
                   .arg(model_.rowCount())
                   .arg(selected.size()),
               {{tr("Wszystkich"), QMessageBox::AcceptRole},
                {tr("Zaznaczonych"), QMessageBox::AcceptRole},
                {tr("Anuluj"), QMessageBox::RejectRole}});
    if (answer == 0) return AllJoints(model_.Rows().size());
    if (answer == 1) return selected;
    return std::nullopt;
}

// Runs a painting step with a progress dialog that can cancel it, and returns true only when the
// step finished. Paint errors and memory shortage warn; a cancel leaves a status message for ten
// seconds.
bool PlanWindow::PaintWithProgress(const QString& label,
                                   const std::function<PaintOutcome(const SheetProgress&)>& paint) {
    PaintOutcome outcome = PaintOutcome::Done;
    try {
        // Gone before any message: it would show itself over the message box after its delay.
        QProgressDialog progress(label, tr("Anuluj"), 0, 0, this);
        progress.setWindowModality(Qt::WindowModal);
        // The dialog shows only when painting takes longer than half a second.
        progress.setMinimumDuration(500);
        // A modal dialog's setValue lets the window repaint between pages.
        outcome = paint([&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            // Returning false asks the painter to stop after Cancel.
            return !progress.wasCanceled();
        });
    } catch (const SheetPaintError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
        return false;
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(this, OutOfMemoryMessage(label));
        return false;
    }
    if (outcome == PaintOutcome::Cancelled) statusBar()->showMessage(tr("Przerwano: %1").arg(label), 10000);
    return outcome == PaintOutcome::Done;
}

// The sheet source refers to the model's rows, so it has to be used before the plan changes.
PlanSheets PlanWindow::SheetsOf(std::vector<int> joints) const {
    PlanSheets sheets(model_.Rows(), model_.Used(), model_.Settings(), std::move(joints));
    if (specification_) sheets.SetSpecification(specification_->values, QFileInfo(specification_->path).fileName());
    return sheets;
}

bool PlanWindow::ExportSheetsTo(const QString& path, std::vector<int> joints) {
    const PlanSheets sheets = SheetsOf(std::move(joints));
    // The heading's date is today's when painting starts.
    return PaintWithProgress(tr("Zapisywanie kart gięcia…"), [&](const SheetProgress& progress) {
        return WriteSheetsPdf(path, sheets, SheetHeading(PlanName()), progress);
    });
}

bool PlanWindow::PrintSheets(QPrinter& printer, std::vector<int> joints) {
    const PlanSheets sheets = SheetsOf(std::move(joints));
    return PaintWithProgress(tr("Drukowanie kart gięcia…"), [&](const SheetProgress& progress) {
        return PaintSheets(printer, sheets, SheetHeading(PlanName()), progress);
    });
}

void PlanWindow::ExportSheets() {
    std::optional<std::vector<int>> joints = ChooseSheetJoints();
    if (!joints) return;
    const QString suggested = QFileInfo(path_.isEmpty() ? tr("plan") : path_).completeBaseName() + tr("-karty.pdf");
    const QString path = AskFile(true, tr("Eksportuj karty gięcia"), suggested, kPdfFilter);
    if (!path.isEmpty()) ExportSheetsTo(path, std::move(*joints));
}

void PlanWindow::ExportLog(bool asPdf) {
    const QString suggested = QFileInfo(path_.isEmpty() ? tr("plan") : path_).completeBaseName() +
                              (asPdf ? tr("-dziennik.pdf") : tr("-dziennik.csv"));
    const QString path = AskFile(true, tr("Eksportuj dziennik gięcia"), suggested, asPdf ? kPdfFilter : kCsvFilter);
    if (!path.isEmpty()) ExportLogTo(path);
}

// There are three failures: a row whose as-bent record does not read, a CSV write error, and a PDF
// paint error. Success shows the path for five seconds.
bool PlanWindow::ExportLogTo(const QString& path) {
    try {
        WritePlanLog(path, LogFormatOf(path), model_.Rows(), model_.Used(), model_.Settings(),
                     specification_ ? std::optional<BendingSpecification>(specification_->values) : std::nullopt,
                     PlanName());
    } catch (const PlanLogError& error) {
        ShowWarning(this, tr("Dziennika gięcia nie zapisano: %1").arg(QString::fromUtf8(error.what())));
        return false;
    } catch (const PlanWriteError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
        return false;
    } catch (const SheetPaintError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
        return false;
    }
    statusBar()->showMessage(tr("Zapisano dziennik gięcia: %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

// The preview repaints through PrintSheets whenever it asks. joints is captured by reference,
// which holds because exec returns before joints goes out of scope.
void PlanWindow::PreviewSheets() {
    std::optional<std::vector<int>> joints = ChooseSheetJoints();
    if (!joints) return;
    QPrinter printer(QPrinter::HighResolution);
    UseSheetPage(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Podgląd wydruku — %1").arg(PlanName()));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this, &joints](QPrinter* shown) { PrintSheets(*shown, *joints); });
    preview.exec();
}

void PlanWindow::PrintSheetsDialog() {
    std::optional<std::vector<int>> joints = ChooseSheetJoints();
    if (!joints) return;
    QPrinter printer(QPrinter::HighResolution);
    UseSheetPage(printer);
    printer.setDocName(PlanName());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Drukuj karty gięcia"));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // The page range needs the page count, so a second sheet source is built just to count.
    dialog.setMinMax(1, DocumentPageCount(SheetsOf(*joints)));
    if (dialog.exec() == QDialog::Accepted) PrintSheets(printer, std::move(*joints));
}

// A timer step. It writes a copy only when there are unsaved changes not already in a copy and no
// copy is being written; after undoing back to the saved state, nothing is written.
void PlanWindow::WriteRecovery() {
    if (undoStack_.isClean() || undoStack_.index() == recoveryWrittenAt_ || recoveryPendingAt_ >= 0) return;
    RecoveryTarget target;
    try {
        // A failure to claim shows in the status bar for ten seconds, and the next tick tries
        // again.
        target = recovery_->Claim();
    } catch (const PlanWriteError& error) {
        statusBar()->showMessage(tr("Nie zapisano kopii zapasowej: %1").arg(QString::fromUtf8(error.what())), 10000);
        return;
    }
    // The undo index is recorded, so FinishRecoveryWrite can mark that state as copied.
    recoveryPendingAt_ = undoStack_.index();
    recoveryWrite_.setFuture(WriteOffThread([target, rows = model_.Snapshot(), used = model_.Used(), source = path_] {
        WriteRecoveryCopy(target, PlanText(*rows, used), source);
    }));
}

// A failed write leaves recoveryWrittenAt_ as it was, so the next tick writes the same state
// again.
void PlanWindow::FinishRecoveryWrite() {
    if (recoveryPendingAt_ < 0) return;
    const int writtenAt = std::exchange(recoveryPendingAt_, -1);
    const QString failure = recoveryWrite_.result();
    if (failure.isEmpty()) {
        recoveryWrittenAt_ = writtenAt;
        return;
    }
    statusBar()->showMessage(tr("Nie zapisano kopii zapasowej: %1").arg(failure), 10000);
}

// Waits for a copy being written, so none comes back after the removal.
void PlanWindow::RemoveRecovery() {
    if (recoveryPendingAt_ >= 0) {
        recoveryWrite_.waitForFinished();
        FinishRecoveryWrite();
    }
    recovery_->Remove();
    recoveryWrittenAt_ = -1;
}

// Offers each copy left behind, one at a time, until one is restored. A declined copy is deleted,
// one that does not read is set aside, and one that is cancelled or too large is kept for the next
// start.
bool PlanWindow::OfferRecovery() {
    for (std::unique_ptr<RecoveryCopy>& copy : recoveryStore_.Orphans()) {
        const QString source = copy->SourcePath();
        const QString name = source.isEmpty() ? tr("Bez nazwy") : QFileInfo(source).fileName();
        const QString text =
            tr("Po poprzednim zamknięciu programu została kopia niezapisanych zmian planu „%1”. Przywrócić ją?").arg(name);
        if (!Ask(this, text, tr("Przywróć"), tr("Odrzuć"))) {
            copy->Remove();
            continue;
        }
        std::optional<LoadedPlan> loaded;
        try {
            loaded = ReadWithProgress(copy->PlanPath(), name, {});
        } catch (const std::bad_alloc&) {
            // Whole, only too big for now: offered again at the next start.
            ShowOutOfMemory(this, TooLargeMessage(name));
            continue;
        } catch (const std::exception& error) {
            const QString kept = copy->SetAside();
            ShowWarning(this,
                                 tr("Niezapisanych zmian planu „%1” nie da się przywrócić.\n%2\nKopię odłożono do "
                                    "pliku „%3” i nie będzie już proponowana.")
                                     .arg(name, QString::fromUtf8(error.what()), QDir::toNativeSeparators(kept)));
            continue;
        }
        // Cancelled: the copy stays for the next start.
        if (!loaded) continue;
        ShowPlan(std::move(*loaded));
        // The copy now belongs to the plan on screen, until its changes are saved or discarded.
        recovery_ = std::move(copy);
        // The restored state counts as already copied, so the timer writes only after a further
        // change.
        recoveryWrittenAt_ = undoStack_.index();
        SetPath(source);
        // resetClean leaves no clean state, so even undoing every step keeps the plan marked
        // unsaved and MaybeSave still asks.
        undoStack_.resetClean();
        setWindowModified(true);
        return true;
    }
    return false;
}

// Moves path to the front without duplicates and keeps at most eight; reopening the third entry
// makes it the first.
void PlanWindow::AddRecent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(QStringLiteral("recentFiles")).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles) recent.removeLast();
    settings.setValue(QStringLiteral("recentFiles"), recent);
}

// Rebuilt on each opening from the stored list; the entries are numbered 1 to 8 as keyboard
// accelerators.
void PlanWindow::FillRecentMenu() {
    recentMenu_->clear();
    const QStringList recent = QSettings().value(QStringLiteral("recentFiles")).toStringList();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* action = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] {
            if (MaybeSave()) OpenFile(path);
        });
    }
    if (recent.isEmpty()) recentMenu_->addAction(tr("(brak)"))->setEnabled(false);
}

// Each saved state has a fallback when it is missing or does not restore: the window gets
// FitFirstStart, and the splitter gets kDetailsHeight for the details.
void PlanWindow::RestoreSettings() {
    QSettings settings;
    // Room for the joint's inputs and its first results on a first start.
    if (!restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray())) FitFirstStart();
    if (!splitter_->restoreState(settings.value(QStringLiteral("window/splitter")).toByteArray()))
        splitter_->setSizes({height() - kDetailsHeight, kDetailsHeight});
    detailsShown_->setChecked(settings.value(QStringLiteral("window/details"), true).toBool());
    table_->horizontalHeader()->restoreState(settings.value(QStringLiteral("window/columns")).toByteArray());
    // A saved order of columns would fight the file order; the header keeps widths and hidden columns.
    table_->sortByColumn(-1, Qt::AscendingOrder);
}

void PlanWindow::SaveSettings() const {
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/columns"), table_->horizontalHeader()->saveState());
    settings.setValue(QStringLiteral("window/splitter"), splitter_->saveState());
    settings.setValue(QStringLiteral("window/details"), detailsShown_->isChecked());
}

// On a usable screen of 1920×1040, 80% is 1536×832, which is larger than 1340×690 and is used. On
// a room of 1280×720, 80% is smaller, so 1340×690 is cut to 1280×690.
void PlanWindow::FitFirstStart() {
    // A site laptop's 1366×768 less its task bar and title, more of a larger
    // screen, and never more than the screen's room.
    QSize size(1340, 690);
    if (const QScreen* shown = screen()) {
        const QSize room = shown->availableGeometry().size();
        size = size.expandedTo(room * 0.8).boundedTo(room);
    }
    resize(size);
}

// The settings are saved only when the close goes ahead.
void PlanWindow::closeEvent(QCloseEvent* event) {
    // MaybeSave waits for the writes under way, so that none is cut off.
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    SaveSettings();
    event->accept();
}

void PlanWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedCsv(event->mimeData())) event->acceptProposedAction();
}

// The drop first offers to save the current plan; cancelling keeps the plan on screen and opens
// nothing.
void PlanWindow::dropEvent(QDropEvent* event) {
    const auto path = DroppedCsv(event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    if (MaybeSave()) OpenFile(*path);
}

// Source row and column of each selected cell; cells with no source index are left out.
std::vector<std::pair<int, int>> PlanWindow::SelectedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        const QModelIndex source = SourceOf(index);
        if (source.isValid()) cells.emplace_back(source.row(), source.column());
    }
    return cells;
}

void PlanWindow::Copy() {
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    // The block spans the selected rows and columns as the table shows them,
    // in its order; the verdict only when it is all that is copied, since a
    // paste passes over it.
    const QHeaderView& header = *table_->horizontalHeader();
    std::set<int> rows, places;
    for (const QModelIndex& index : selected) {
        rows.insert(index.row());
        if (!table_->isColumnHidden(index.column())) places.insert(header.visualIndex(index.column()));
    }
    // The verdict is dropped from a block of several columns: selecting the joint and the verdict
    // copies only the joint.
    if (places.size() > 1) places.erase(header.visualIndex(PlanColumnOf(ShownColumn::Verdict)));
    CellBlock block;
    for (int row : rows) {
        std::vector<QString>& line = block.emplace_back();
        for (int place : places) {
            const int column = header.logicalIndex(place);
            const QModelIndex index = entryRow_.index(row, column);
            // The text as shown, but its hidden characters as typed, not escaped.
            const QModelIndex source = SourceOf(index);
            // Cells inside the block's rectangle that are not selected copy as empty, so a ragged
            // selection keeps its shape.
            line.push_back(table_->selectionModel()->isSelected(index) && source.isValid()
                               ? model_.ShownText(source.row(), source.column())
                               : QString());
        }
    }
    // Both tab-separated text and CSV go on the clipboard, which takes ownership of data.
    auto* data = new QMimeData;
    data->setText(TabSeparatedText(block));
    data->setData(QStringLiteral("text/csv"), CsvText(block));
    QApplication::clipboard()->setMimeData(data);
}

// Copies first, then empties the selected editable cells in one undo step named for the cut.
void PlanWindow::Cut() {
    Copy();
    WriteCells(SelectedEditCells([](int, int) { return QString(); }), tr("Wycięcie"));
}

void PlanWindow::ClearCells() {
    WriteCells(SelectedEditCells([](int, int) { return QString(); }), tr("Usunięcie zawartości"));
}

// Copies the top selected row's editable values into the other selected rows, using screen rows.
// Selecting rows 4 to 6 fills 5 and 6 from 4; selecting only row 4 fills it from row 3; row 0
// alone does nothing.
void PlanWindow::FillDown() {
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    int top = selected.front().row(), bottom = top;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
    }
    // One row selected takes the row above, as in spreadsheets.
    const int from = top == bottom ? top - 1 : top;
    if (from < 0) return;
    std::vector<PlacedCell> cells = SelectedEditCells(
        [this, from](int, int column) { return entryRow_.index(from, column).data(Qt::EditRole).toString(); });
    // The source row is left out, so it is not rewritten with its own text.
    std::erase_if(cells, [from](const PlacedCell& cell) { return cell.row == from; });
    WriteCells(cells, tr("Wypełnienie w dół"));
}

// An empty clipboard pastes an empty block, and PlaceBlock decides what that does.
void PlanWindow::Paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    PasteBlock(data ? ClipboardBlock(*data) : CellBlock());
}

void PlanWindow::PasteBlock(const CellBlock& block) {
    try {
        WriteCells(PlaceBlock(block, SelectionArea()), tr("Wklejenie"));
    } catch (const PasteError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(this, OutOfMemoryMessage(tr("Wklejenie")));
    }
}

// Builds the paste target. The rows start at the selection's top, and the width is the count of
// editable, shown columns inside it. The list takes every editable, shown column to its right, so
// a wider block can run on past the selection. Without a selection the current cell is the corner;
// without a current cell, rows start just past the shown rows.
PasteArea PlanWindow::SelectionArea() const {
    // Columns by their place on screen: the extra ones stand after the inputs there.
    const QHeaderView& header = *table_->horizontalHeader();
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    const QModelIndex current = table_->currentIndex();
    int top = current.isValid() ? current.row() : filter_.rowCount();
    int left = current.isValid() ? header.visualIndex(current.column()) : 0;
    int bottom = top, right = left;
    if (!selected.isEmpty()) {
        top = bottom = selected.front().row();
        left = right = header.visualIndex(selected.front().column());
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, header.visualIndex(index.column()));
            right = std::max(right, header.visualIndex(index.column()));
        }
    }
    PasteArea area;
    area.top = top;
    area.rows = bottom - top + 1;
    area.width = 0;
    std::vector<int> shownColumns;
    for (int place = left; place < header.count(); ++place) {
        const int c = header.logicalIndex(place);
        const std::optional<EditColumn> column = model_.EditColumnAt(c);
        if (!column || table_->isColumnHidden(c)) continue;
        area.columns.push_back(*column);
        shownColumns.push_back(c);
        // Hidden and non-editable columns are skipped altogether, and only those up to the
        // selection's right edge count toward the width: places 2 to 4 with place 3 hidden give a
        // width of 2.
        if (place <= right) ++area.width;
    }
    // The width is at least one, even when the selection holds only non-editable columns.
    area.width = std::max(area.width, 1);
    // Lets PlaceBlock ask whether a cell is selected, given its row from top and its position in
    // the column list.
    area.selected = [this, top, shownColumns](int row, int column) {
        return table_->selectionModel()->isSelected(entryRow_.index(top + row, shownColumns[static_cast<std::size_t>(column)]));
    };
    return area;
}

// Each editable selected cell with its screen row, given the text that the callback returns for
// its screen row and column.
std::vector<PlacedCell> PlanWindow::SelectedEditCells(const std::function<QString(int row, int column)>& text) const {
    std::vector<PlacedCell> cells;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        if (const std::optional<EditColumn> column = model_.EditColumnAt(index.column()))
            cells.push_back({index.row(), *column, text(index.row(), index.column())});
    }
    return cells;
}

// All cells go through WriteOnScreen as one step, and the filter is told to keep what it returns
// in view. A plan size limit warns instead of writing.
void PlanWindow::WriteCells(const std::vector<PlacedCell>& cells, const QString& stepName) {
    if (cells.empty()) return;
    try {
        filter_.KeepShown(WriteOnScreen(model_, filter_, cells, stepName));
    } catch (const PlanLimitError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
    }
}

// Inserts after the current joint; from the entry row the joint goes at the end, and in an empty
// plan it becomes row 0 (after is -1). The cursor moves to the new row when the view shows it.
void PlanWindow::AddJoint() {
    // On the empty row the joint comes at the end, as if typed there.
    const int current = entryRow_.IsEntryRow(table_->currentIndex()) ? model_.rowCount() - 1 : CurrentSourceRow();
    // With nothing current, current is -1 and the joint goes after row 0.
    const int after = model_.rowCount() == 0 ? -1 : std::max(current, 0);
    try {
        model_.AddRowAfter(after);
    } catch (const PlanLimitError& error) {
        ShowWarning(this, QString::fromUtf8(error.what()));
        return;
    }
    const QModelIndex added = entryRow_.mapFromSource(filter_.mapFromSource(model_.index(after + 1, 0)));
    if (added.isValid()) table_->setCurrentIndex(added);
}

// Removes the selected rows, or the current row when nothing is selected. Removing more than one
// asks first; removing one does not.
void PlanWindow::RemoveJoints() {
    std::vector<int> rows = SelectedRows();
    if (rows.empty() && CurrentSourceRow() >= 0) rows.push_back(CurrentSourceRow());
    if (rows.size() > 1 &&
        !Ask(this, tr("Usunąć zaznaczone sztangi (%1)?").arg(rows.size()), tr("Usuń"), tr("Anuluj")))
        return;
    model_.RemoveRows(std::move(rows));
}
