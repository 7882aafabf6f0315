#pragma once
// The line plan window: the table of joints over the plan model, its menus,
// the details of the selected joint and the status bar's counts. Files,
// clipboard, recovery copy and settings are driven from here; what they do
// lives in lineplan/.

#include "calc/FormatSettings.h"
#include "lineplan/EntryRowModel.h"
#include "lineplan/PastePlacement.h"
#include "lineplan/PlanFile.h"
#include "lineplan/PlanFilterModel.h"
#include "lineplan/PlanModel.h"
#include "lineplan/PlanSpecification.h"
#include "lineplan/RecoveryStore.h"
#include "plan/PlanSheets.h"
#include "sheets/ScheduleSheet.h"
#include "sheets/SheetDocument.h"
#include "widgets/FrozenColumnsTable.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class PaintedView;
class QPrinter;
class QSplitter;
class QTableView;
class ShortenedTextEdit;

class PlanWindow : public QMainWindow {
    Q_OBJECT
public:
    // The recovery copy is written every `recoveryInterval` ms while there are
    // unsaved changes, into `recoveryFolder` (empty: RecoveryStore's own).
    explicit PlanWindow(int recoveryInterval = 30000, QWidget* parent = nullptr, const QString& recoveryFolder = {});
    ~PlanWindow() override;

    // Opens `path` as the plan, asking nothing about the one on screen; false
    // when it did not open (a message said why) or was cancelled.
    bool OpenFile(const QString& path);
    // Writes the plan to `path` on a worker thread, from the rows as they are
    // now; once written, `path` is the plan's file and the changes up to now
    // are saved. saveFinished tells the end, after a message saying why not.
    void SaveTo(const QString& path);
    bool ExportTo(const QString& path);
    // The same results as an .xlsx workbook (XlsxWriter.h); false after a message saying why not.
    bool ExportXlsxTo(const QString& path);
    // The bend sheets of the plan's rows `joints`, as PDF to `path` or on
    // `printer`, behind a progress dialog that can cancel them; false after a
    // message saying why not, or when cancelled.
    bool ExportSheetsTo(const QString& path, std::vector<int> joints);
    // Writes the plan's bending record to `path`, as CSV for a name ending
    // in ".csv" and as PDF otherwise; false, said in a message, when it fails.
    bool ExportLogTo(const QString& path);
    bool PrintSheets(QPrinter& printer, std::vector<int> joints);
    // The joints to make sheets of: all, or the selected rows when the user
    // chooses them; none when the plan is empty or the user cancelled.
    std::optional<std::vector<int>> ChooseSheetJoints();
    // At start: offers, one by one, the recovery copies that programs no
    // longer running left; true when one was restored, which then shows,
    // named as the file it was made from and unsaved.
    bool OfferRecovery();
    // The unsaved-changes question when there are unsaved changes: true to go
    // on (saved, or the changes and their copy discarded).
    bool MaybeSave();

    PlanModel& Model() { return model_; }
    PlanFilterModel& Filter() { return filter_; }
    QTableView& Table() { return *table_; }
    QUndoStack& UndoStack() { return undoStack_; }
    QString FilePath() const { return path_; }
    QString StatusText() const;
    // How the open plan's file was read, as the status bar says it; empty for a new plan.
    QString ReadingStatus() const;
    QString DetailsText() const;
    // The bending specification the plan is checked against, if any.
    const std::optional<PlanSpecification>& Specification() const { return specification_; }
    // "Specyfikacja gięcia…": the dialog that chooses and edits it.
    void ChooseSpecification();
    PaintedView& Drawing() { return *drawing_; }

    void Copy();
    void Cut();
    // The clipboard's cells from the selection's top-left cell, into the rows on screen.
    void Paste();
    void PasteBlock(const CellBlock& block);
    // Empties the selected input cells: one undo step.
    void ClearCells();
    // The selection's top row copied into its other rows (one row: the row above copied into it).
    void FillDown();
    void AddJoint();
    // The selected joints, asking first when more than one goes.
    void RemoveJoints();
    // Writes the recovery copy on a worker thread when it is behind the plan.
    void WriteRecovery();
    // True from a save or recovery copy started until its end is taken in.
    bool WritesPending() const { return pendingSave_.has_value() || recoveryPendingAt_ >= 0; }

signals:
    void saveFinished(bool saved);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct LoadedPlan {
        PlanContents plan;
        TFormatSettings settings;
    };
    struct PendingSave {
        QString path;
        int undoIndex;
    };
    // OpenFile's work; `remember` puts the file in the recent files.
    bool Load(const QString& path, bool remember);
    // The plan in `path`, shown as `name`, read behind a progress dialog
    // (from its `sheet` when it is a workbook); none when cancelled. Throws
    // what the reading throws.
    std::optional<LoadedPlan> ReadWithProgress(const QString& path, const QString& name, const std::string& sheet);
    // The sheet of the workbook `path` to open: its only one, or the one the
    // user chooses; none when the user cancels. Throws WorkbookError.
    std::optional<std::string> ChooseSheet(const QString& path, const QString& name);
    // Where Save writes: the file opened, unless it is a workbook, which a save never replaces.
    QString SavePath() const;
    void ShowPlan(LoadedPlan loaded);
    // What the save's worker said, once; false when it failed or none was pending.
    bool FinishSave();
    bool SaveAndWait(const QString& path);
    void FinishRecoveryWrite();
    // Waits for the writes under way and takes their outcome.
    void FinishPendingWrites();
    // The copy's files gone, once its write under way is done.
    void RemoveRecovery();
    void BuildMenus();
    void NewPlan();
    void Open();
    void Save();
    void SaveAs();
    // The path to save to as "Zapisz jako…" asks it; empty when cancelled.
    QString AskSavePath();
    void Export();
    void ExportXlsx();
    void ExportSheets();
    void ExportLog(bool asPdf);
    void PreviewSheets();
    void PrintSheetsDialog();
    // The sheets of `joints`, judged against the specification when the plan has one.
    PlanSheets SheetsOf(std::vector<int> joints) const;
    // What is painted, with its progress shown, and said when it fails.
    bool PaintWithProgress(const QString& label, const std::function<PaintOutcome(const SheetProgress&)>& paint);
    void SetPath(const QString& path);
    void UpdateTitle();
    void UpdateStatus();
    void UpdateDetails();
    void AddRecent(const QString& path);
    void FillRecentMenu();
    QString PlanName() const;
    QString AskFile(bool save, const QString& caption, const QString& suggested, const QString& filter);
    void RestoreSettings();
    // The specification kept beside the plan at `planPath`, when there is one; a message says why it does not read.
    void LoadSpecificationBeside(const QString& planPath);
    // The model, the view and the status bar told of the specification now in use.
    void UseSpecification();
    // A plan saved under a new name takes its specification along, beside it.
    void KeepSpecificationBeside();
    // The size of a first start, before any is remembered.
    void FitFirstStart();
    void ShowColumns(ColumnView choice);
    void FitFrozenColumns();
    // The file's extra columns shown right after the input columns, where a
    // remark typed beside the inputs stands (the model keeps them last).
    void PlaceExtraColumns();
    void SaveSettings() const;
    // The selected cells, in table order, as source (row, column) pairs.
    std::vector<std::pair<int, int>> SelectedCells() const;
    // The plan's cell of a cell on screen; none for the empty row below the joints.
    QModelIndex SourceOf(const QModelIndex& shown) const;
    int CurrentSourceRow() const;
    // The source rows with a selected cell, in file order.
    std::vector<int> SelectedRows() const;
    // The selection as a paste sees it.
    PasteArea SelectionArea() const;
    // The selected cells on screen that take a text (inputs and extra columns), each given `text(screen row, column)`.
    std::vector<PlacedCell> SelectedEditCells(const std::function<QString(int row, int column)>& text) const;
    // Writes `cells` into the rows on screen as one undo step; joints it adds stay shown.
    void WriteCells(const std::vector<PlacedCell>& cells, const QString& stepName);

    QUndoStack undoStack_;
    PlanModel model_;
    PlanFilterModel filter_;
    RecoveryStore recoveryStore_;
    std::unique_ptr<RecoveryCopy> recovery_;
    EntryRowModel entryRow_;
    QTimer recoveryTimer_;
    int recoveryWrittenAt_ = -1;  // the undo index the recovery copy holds
    int recoveryPendingAt_ = -1;  // the undo index of the copy being written
    QFutureWatcher<QString> recoveryWrite_;
    std::optional<PendingSave> pendingSave_;
    QFutureWatcher<QString> saveWrite_;
    QString path_;
    bool pathIsWorkbook_ = false;
    FrozenColumnsTable* table_;
    std::optional<ScheduleSheetMaker> sheetMaker_;  // the current joint's sheet, for the details pane
    ShortenedTextEdit* details_;
    PaintedView* drawing_;
    QLabel* status_;
    QLabel* reading_;  // how the plan's file was read
    QSplitter* splitter_ = nullptr;
    QSplitter* joint_ = nullptr;  // the details and the drawing, which can be folded away
    QAction* detailsShown_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    std::optional<PlanSpecification> specification_;
};
