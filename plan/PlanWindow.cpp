#include "plan/PlanWindow.h"

#include "calc/Utf8.h"
#include "headless/HeadlessWindow.h"
#include "lineplan/PlanClipboard.h"
#include "lineplan/PlanFile.h"
#include "lineplan/SeparatorGuess.h"
#include "plan/BackgroundWork.h"
#include "plan/JointDetails.h"
#include "plan/PlanDelegate.h"
#include "regional/SystemFormatSettings.h"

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
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>
#include <set>

namespace {

constexpr int kRecentFiles = 8;
const QString kCsvFilter = QStringLiteral("Pliki CSV (*.csv);;Wszystkie pliki (*)");

QString SeparatorText(char32_t separator) {
    const Utf8Char character(separator);
    return FromUtf8(character.View());
}

std::optional<QString> DroppedCsv(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

// A question with two answers of its own; true for the first.
bool Ask(QWidget* parent, const QString& text, const QString& yes, const QString& no) {
    QMessageBox question(QMessageBox::Question, PlanWindow::tr("Plan gięcia linii"), text, QMessageBox::NoButton, parent);
    QPushButton* first = question.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* second = question.addButton(no, QMessageBox::RejectRole);
    question.setDefaultButton(first);
    question.setEscapeButton(second);
    question.exec();
    return question.clickedButton() == first;
}

}  // namespace

PlanWindow::PlanWindow(int recoveryInterval, QWidget* parent)
    : QMainWindow(parent), model_(undoStack_, SystemFormatSettings()), table_(new QTableView),
      details_(new QPlainTextEdit), status_(new QLabel) {
    filter_.setSourceModel(&model_);
    table_->setModel(&filter_);
    table_->setItemDelegate(new PlanDelegate(table_));
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder);  // file order until a header is clicked
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setWordWrap(false);
    // Fixed row heights: a plan of a million rows must not measure each one.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setSectionsMovable(false);
    table_->horizontalHeader()->setContextMenuPolicy(Qt::ActionsContextMenu);
    table_->setAccessibleName(tr("Tabela sztang"));
    details_->setReadOnly(true);
    details_->setAccessibleName(tr("Szczegóły sztangi"));
    // The counts are a label's text, which the bus gives only as the label's name.
    statusBar()->setAccessibleName(tr("Podsumowanie planu"));
    menuBar()->setAccessibleName(tr("Pasek menu"));

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setAccessibleName(tr("Tabela i szczegóły sztangi"));
    splitter->addWidget(table_);
    splitter->addWidget(details_);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    statusBar()->addWidget(status_, 1);
    setAcceptDrops(true);

    BuildMenus();
    for (int c = 0; c < PlanColumnCount(); ++c) {
        const QString header = model_.headerData(c, Qt::Horizontal).toString();
        table_->setColumnWidth(c, std::max(70, table_->fontMetrics().horizontalAdvance(header) + 24));
    }
    int machineWidth = 0;
    for (std::string_view machine : MachineEntries())
        machineWidth = std::max(machineWidth, table_->fontMetrics().horizontalAdvance(FromUtf8(machine)) + 36);
    table_->setColumnWidth(PlanColumnOf(InputColumn::Machine), machineWidth);
    RestoreSettings();

    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });
    connect(&model_, &PlanModel::countsChanged, this, &PlanWindow::UpdateStatus);
    connect(&model_, &QAbstractItemModel::dataChanged, this, &PlanWindow::UpdateDetails);
    connect(&model_, &QAbstractItemModel::modelReset, this, &PlanWindow::UpdateDetails);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, &PlanWindow::UpdateDetails);
    recoveryTimer_.setInterval(recoveryInterval);
    connect(&recoveryTimer_, &QTimer::timeout, this, &PlanWindow::WriteRecovery);
    recoveryTimer_.start();
    UpdateTitle();
    UpdateStatus();
}

PlanWindow::~PlanWindow() = default;

void PlanWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&Plik"));
    file->addAction(tr("&Nowy"), QKeySequence(tr("Ctrl+N")), this, &PlanWindow::NewPlan);
    file->addAction(tr("&Otwórz…"), QKeySequence(tr("Ctrl+O")), this, &PlanWindow::Open);
    recentMenu_ = file->addMenu(tr("Ostatnio otwierane"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &PlanWindow::FillRecentMenu);
    file->addAction(tr("&Zapisz"), QKeySequence(tr("Ctrl+S")), this, &PlanWindow::Save);
    file->addAction(tr("Zapisz &jako…"), QKeySequence(tr("Ctrl+Shift+S")), this, &PlanWindow::SaveAs);
    file->addAction(tr("&Eksportuj wyniki (CSV)…"), QKeySequence(tr("Ctrl+E")), this, &PlanWindow::Export);
    file->addSeparator();
    file->addAction(tr("Za&kończ"), QKeySequence(tr("Ctrl+Q")), this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(tr("&Edycja"));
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
    edit->addAction(tr("&Dodaj sztangę"), QKeySequence(Qt::Key_Insert), this, &PlanWindow::AddJoint);
    edit->addAction(tr("&Usuń sztangi"), QKeySequence(Qt::Key_Delete), this, &PlanWindow::RemoveJoints);

    QMenu* view = menuBar()->addMenu(tr("&Widok"));
    auto* views = new QActionGroup(this);
    const std::pair<QString, PlanView> choices[] = {
        {tr("&Wszystkie sztangi"), PlanView::All},
        {tr("Tylko &niemieszczące się"), PlanView::DoNotFit},
        {tr("Tylko z &błędem"), PlanView::Failed},
    };
    int key = Qt::Key_1;
    for (const auto& [text, choice] : choices) {
        QAction* action = view->addAction(text);
        action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(key++)));
        action->setCheckable(true);
        action->setChecked(choice == PlanView::All);
        views->addAction(action);
        connect(action, &QAction::triggered, this, [this, choice = choice] { filter_.SetView(choice); });
    }
    view->addSeparator();
    QMenu* columns = view->addMenu(tr("&Kolumny"));
    for (int c = 0; c < PlanColumnCount(); ++c) {
        QAction* action = columns->addAction(model_.headerData(c, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(true);
        connect(action, &QAction::toggled, this, [this, c](bool shown) { table_->setColumnHidden(c, !shown); });
        table_->horizontalHeader()->addAction(action);
    }
    connect(columns, &QMenu::aboutToShow, this, [this, columns] {
        const auto actions = columns->actions();
        for (int c = 0; c < actions.size(); ++c) actions[c]->setChecked(!table_->isColumnHidden(c));
    });
}

QString PlanWindow::PlanName() const { return path_.isEmpty() ? tr("Bez nazwy") : QFileInfo(path_).fileName(); }

void PlanWindow::UpdateTitle() { setWindowTitle(tr("Plan gięcia linii — %1[*]").arg(PlanName())); }

QString PlanWindow::StatusText() const {
    const PlanCounts counts = model_.Counts();
    return tr("Sztang: %1 · mieści się: %2 · nie mieści się: %3 · z błędem: %4")
        .arg(counts.joints)
        .arg(counts.fit)
        .arg(counts.doNotFit)
        .arg(counts.failed);
}

void PlanWindow::UpdateStatus() { status_->setText(StatusText()); }

QString PlanWindow::DetailsText() const { return details_->toPlainText(); }

void PlanWindow::UpdateDetails() { details_->setPlainText(JointDetails(model_, CurrentSourceRow())); }

int PlanWindow::CurrentSourceRow() const {
    const QModelIndex current = filter_.mapToSource(table_->currentIndex());
    return current.isValid() ? current.row() : -1;
}

void PlanWindow::SetPath(const QString& path) {
    path_ = path;
    UpdateTitle();
}

bool PlanWindow::MaybeSave() {
    if (undoStack_.isClean()) return true;
    QMessageBox question(QMessageBox::Question, tr("Plan gięcia linii"),
                         tr("Zapisać zmiany w planie „%1”?").arg(PlanName()), QMessageBox::NoButton, this);
    QPushButton* save = question.addButton(tr("Zapisz"), QMessageBox::AcceptRole);
    QPushButton* discard = question.addButton(tr("Nie zapisuj"), QMessageBox::DestructiveRole);
    QPushButton* cancel = question.addButton(tr("Anuluj"), QMessageBox::RejectRole);
    question.setDefaultButton(save);
    question.setEscapeButton(cancel);
    question.exec();
    if (question.clickedButton() == save) return Save();
    if (question.clickedButton() == discard) {
        recovery_.Remove();
        return true;
    }
    return false;
}

void PlanWindow::NewPlan() {
    if (!MaybeSave()) return;
    model_.Reset({}, UsedColumns(), SystemFormatSettings());
    undoStack_.clear();
    recoveryWrittenAt_ = -1;
    SetPath({});
}

QString PlanWindow::AskFile(bool save, const QString& caption, const QString& suggested) {
    QSettings settings;
    const QString folder = settings.value(QStringLiteral("lastFolder")).toString();
    const QString start = suggested.isEmpty() ? folder : QDir(folder).filePath(suggested);
    const QString path = save ? QFileDialog::getSaveFileName(this, caption, start, kCsvFilter)
                              : QFileDialog::getOpenFileName(this, caption, folder, kCsvFilter);
    if (!path.isEmpty()) settings.setValue(QStringLiteral("lastFolder"), QFileInfo(path).absolutePath());
    return path;
}

void PlanWindow::Open() {
    if (!MaybeSave()) return;
    const QString path = AskFile(false, tr("Otwórz plan"), {});
    if (!path.isEmpty()) OpenFile(path);
}

bool PlanWindow::OpenFile(const QString& path) { return Load(path, true); }

bool PlanWindow::Load(const QString& path, bool remember) {
    TFormatSettings settings = SystemFormatSettings();
    PlanContents plan;
    try {
        const qint64 size = QFileInfo(path).size();
        // About 35 bytes a joint in a usual plan: enough for the bar to move.
        const long long expected = std::max<long long>(1, size / 35);
        std::optional<char32_t> better;
        if (!RunInBackground(this, tr("Wczytywanie planu „%1”…").arg(QFileInfo(path).fileName()), expected,
                             [&](const KeepGoing& keepGoing) {
                                 plan = ReadPlanFile(path, keepGoing);
                                 better = BetterSeparator(plan, settings);
                                 if (!better) RecalculatePlan(plan, settings, keepGoing);
                             }))
            return false;
        if (better) {
            const QString text =
                tr("Liczby w planie „%1” są zapisane z separatorem dziesiętnym „%2”, a ustawienia regionalne "
                   "używają „%3”. Czytać ten plan z separatorem „%2”?")
                    .arg(QFileInfo(path).fileName(), SeparatorText(*better), SeparatorText(settings.DecimalSeparator));
            if (Ask(this, text, tr("Czytaj z „%1”").arg(SeparatorText(*better)),
                    tr("Czytaj z „%1”").arg(SeparatorText(settings.DecimalSeparator))))
                settings.DecimalSeparator = *better;
            if (!RunInBackground(this, tr("Przeliczanie planu…"), static_cast<long long>(plan.rows.size()),
                                 [&](const KeepGoing& keepGoing) { RecalculatePlan(plan, settings, keepGoing); }))
                return false;
        }
    } catch (const std::bad_alloc&) {
        QMessageBox::warning(this, tr("Plan gięcia linii"),
                             tr("Plan „%1” nie mieści się w pamięci. Program przyjmuje plany do %2 sztang.")
                                 .arg(QFileInfo(path).fileName(), QLocale(QLocale::Polish).toString(kMaxPlanJoints)));
        return false;
    } catch (const std::exception& error) {
        QMessageBox::warning(this, tr("Plan gięcia linii"),
                             tr("Nie otwarto planu „%1”.\n%2").arg(QFileInfo(path).fileName(),
                                                                   QString::fromUtf8(error.what())));
        return false;
    }
    model_.Reset(std::move(plan.rows), plan.used, settings, true);
    undoStack_.clear();
    recoveryWrittenAt_ = -1;
    SetPath(QFileInfo(path).absoluteFilePath());
    if (remember) AddRecent(path_);
    if (model_.rowCount() > 0) table_->setCurrentIndex(filter_.index(0, 0));
    return true;
}

bool PlanWindow::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool PlanWindow::SaveAs() {
    const QString path = AskFile(true, tr("Zapisz plan jako"), path_.isEmpty() ? tr("plan.csv") : QFileInfo(path_).fileName());
    return !path.isEmpty() && SaveTo(path);
}

bool PlanWindow::SaveTo(const QString& path) {
    try {
        WriteFileAtomically(path, PlanText(model_.Rows(), model_.Used()));
    } catch (const PlanWriteError& error) {
        QMessageBox::warning(this, tr("Plan gięcia linii"), QString::fromUtf8(error.what()));
        return false;
    }
    undoStack_.setClean();
    recovery_.Remove();
    recoveryWrittenAt_ = -1;
    SetPath(QFileInfo(path).absoluteFilePath());
    AddRecent(path_);
    return true;
}

void PlanWindow::Export() {
    const QString suggested = QFileInfo(path_.isEmpty() ? tr("plan") : path_).completeBaseName() + tr("-wyniki.csv");
    const QString path = AskFile(true, tr("Eksportuj wyniki"), suggested);
    if (!path.isEmpty()) ExportTo(path);
}

bool PlanWindow::ExportTo(const QString& path) {
    try {
        WriteFileAtomically(path, ResultsText(model_.Rows()));
    } catch (const PlanWriteError& error) {
        QMessageBox::warning(this, tr("Plan gięcia linii"), QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

void PlanWindow::WriteRecovery() {
    if (undoStack_.isClean() || undoStack_.index() == recoveryWrittenAt_) return;
    try {
        recovery_.Write(PlanText(model_.Rows(), model_.Used()), path_);
        recoveryWrittenAt_ = undoStack_.index();
    } catch (const PlanWriteError& error) {
        statusBar()->showMessage(tr("Nie zapisano kopii zapasowej: %1").arg(QString::fromUtf8(error.what())), 10000);
    }
}

void PlanWindow::OfferRecovery() {
    const std::optional<Recovery> recovery = recovery_.Find();
    if (!recovery) return;
    const QString name = recovery->sourcePath.isEmpty() ? tr("Bez nazwy") : QFileInfo(recovery->sourcePath).fileName();
    const QString text =
        tr("Po poprzednim zamknięciu programu została kopia niezapisanych zmian planu „%1”. Przywrócić ją?").arg(name);
    if (!Ask(this, text, tr("Przywróć"), tr("Odrzuć"))) {
        recovery_.Remove();
        return;
    }
    if (!Load(recovery->planPath, false)) return;
    SetPath(recovery->sourcePath);
    // The restored changes are not in the plan's file yet.
    undoStack_.resetClean();
    setWindowModified(true);
}

void PlanWindow::AddRecent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(QStringLiteral("recentFiles")).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles) recent.removeLast();
    settings.setValue(QStringLiteral("recentFiles"), recent);
}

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

void PlanWindow::RestoreSettings() {
    QSettings settings;
    // Room for the joint's inputs and its first results on a first start.
    if (!restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray())) resize(1200, 520);
    table_->horizontalHeader()->restoreState(settings.value(QStringLiteral("window/columns")).toByteArray());
    // A saved order of columns would fight the file order; the header keeps widths and hidden columns.
    table_->sortByColumn(-1, Qt::AscendingOrder);
}

void PlanWindow::SaveSettings() const {
    QSettings settings;
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/columns"), table_->horizontalHeader()->saveState());
}

void PlanWindow::closeEvent(QCloseEvent* event) {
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

void PlanWindow::dropEvent(QDropEvent* event) {
    const auto path = DroppedCsv(event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    if (MaybeSave()) OpenFile(*path);
}

std::vector<std::pair<int, int>> PlanWindow::SelectedCells() const {
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
        const QModelIndex source = filter_.mapToSource(index);
        if (source.isValid()) cells.emplace_back(source.row(), source.column());
    }
    return cells;
}

void PlanWindow::Copy() {
    const QModelIndexList selected = table_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return;
    // The block spans the selected rows and columns as the table shows them.
    std::set<int> rows, columns;
    for (const QModelIndex& index : selected) {
        rows.insert(index.row());
        if (!table_->isColumnHidden(index.column())) columns.insert(index.column());
    }
    CellBlock block;
    for (int row : rows) {
        std::vector<QString>& line = block.emplace_back();
        for (int column : columns) {
            const QModelIndex index = filter_.index(row, column);
            line.push_back(table_->selectionModel()->isSelected(index) ? index.data().toString() : QString());
        }
    }
    auto* data = new QMimeData;
    data->setText(TabSeparatedText(block));
    data->setData(QStringLiteral("text/csv"), CsvText(block));
    QApplication::clipboard()->setMimeData(data);
}

void PlanWindow::Cut() {
    Copy();
    model_.Clear(SelectedCells(), tr("Wycięcie"));
}

void PlanWindow::Paste() {
    const QModelIndex current = filter_.mapToSource(table_->currentIndex());
    const int row = current.isValid() ? current.row() : model_.rowCount();
    const int column = current.isValid() ? current.column() : 0;
    try {
        model_.Paste(row, column, ParseTabSeparated(QApplication::clipboard()->text()));
    } catch (const PasteError& error) {
        QMessageBox::warning(this, tr("Plan gięcia linii"), QString::fromUtf8(error.what()));
    }
}

void PlanWindow::AddJoint() {
    const int after = model_.rowCount() == 0 ? -1 : std::max(CurrentSourceRow(), 0);
    model_.AddRowAfter(after);
    const QModelIndex added = filter_.mapFromSource(model_.index(after + 1, 0));
    if (added.isValid()) table_->setCurrentIndex(added);
}

void PlanWindow::RemoveJoints() {
    std::vector<int> rows;
    for (const auto& [row, column] : SelectedCells()) rows.push_back(row);
    if (rows.empty() && CurrentSourceRow() >= 0) rows.push_back(CurrentSourceRow());
    model_.RemoveRows(std::move(rows));
}
