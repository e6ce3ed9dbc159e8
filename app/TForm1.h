#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ListRequest.h"
#include "MessageSink.h"
#include "ScreenValues.h"
#include "SeriesGenerator.h"
#include "SeriesSetting.h"
#include "SettingsLocation.h"
#include "SlotFile.h"

class Dialogs;
class QAction;
class QLabel;
namespace Ui {
class TForm1;
}

// The main window. The controls of the layout are reached under their own names
// through `ui`, the screen values through `values_`. Every handler runs through
// RunHandler, so no exception reaches Qt.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(Dialogs& dialogs, FormFolders folders = ProgramFolders(), QWidget* parent = nullptr);
    ~TForm1() override;

    std::string AppDir;  // the executable's folder, with a trailing separator
    SERIES_SETTING Current;
    SlotArray Slots;

    const SCREEN_VALUES& ScreenValues() const { return values_; }

    // Controls to screen values to Current; throws EConvertError on a decimal start
    // text that is not an integer, keeping the values read before it.
    void ReadScreen();
    // Screen values to controls, with the change handlers silenced.
    void WriteScreen();
    void CurrentToScreen();
    // Built-in values into the screen values, Current and every slot; no control changes.
    void SetDefaults();
    void InitSelectors();
    // Enabled state (and colour) of the controls that depend on a switch.
    void ApplyPrefixSuffixState();
    void ApplyDigitsState();
    void ApplySubAddressState();

    // The list into the memo: quiet (no box, about 100 lines) or interactive.
    void UpdatePreview(bool Interactive);
    // The whole list onto the clipboard; false when nothing was put there.
    bool CopyToClipboard();
    // The whole list into a file the user names; false when nothing was saved.
    bool SaveListToFile();

    // setting.dat. Each returns 1, or -1 after its message. Saving reads the screen
    // first, so a start text that is not an integer throws before the file is touched.
    int SaveLastSettings(const std::string& path);
    int ReadLastSettings(const std::string& path);
    // Reads setting.dat into the controls, or writes a new one from them after the defaults.
    int LoadLastSettings();
    // Where setting.dat is kept for this run; decided at start.
    const std::string& SettingsPath() const { return settingsPath_; }

    // The slot at `index` in the five summary labels.
    void ShowSlotSummary(int32_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // One generation of a setting read from the screen, into the caller's destination.
    using SeriesAttempt = std::function<SeriesOutcome(const SERIES_SETTING& Local, const ScreenFacts& screen,
                                                      const SeriesOptions& options)>;

    void BindEvents();
    // The window's actions on the whole list beside its buttons.
    void AddListActions();
    // Lines of the list that the last screen read describes.
    int64_t ListLineCount() const;
    void LimitEdits();
    // The number edits as wide as their longest texts need in the font on hand.
    void FitNumberEdits();
    template <class Sender, class Signal>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());
    void Run(const std::function<void()>& handler);

    // Runs one generation with the user and gives its outcome, or nothing when it did
    // not finish: a list too large for memory is told to the user; a close requested
    // meanwhile stops it and takes effect once the outermost generation has unwound.
    std::optional<SeriesOutcome> RunGeneration(bool Interactive, const SeriesAttempt& attempt);
    // The exchange with the user around `attempt`: the screen read into Current, the
    // check's message and focus move, the width question and what its answer asks for.
    // A cancelled question gives the WidthTooSmall outcome: nothing was written.
    SeriesOutcome GenerateWithUser(bool Interactive, const SeriesAttempt& attempt);
    // What the check needs of the screen besides Current.
    ScreenFacts CheckedScreen() const;
    void FocusField(SettingField field);

    // Handlers.
    void FormCreate();
    void FormCloseQuery(bool& CanClose);
    void Btn_ExitClick();
    void Btn_ExpandClick();
    void Edt_StartNoKeyPress(int& Key);
    void Edt_CountDigitsKeyPress(int& Key);
    void Edt_IncrementKeyPress(int& Key);
    void Edt_KeyDown();
    void Edt_TextChange();
    void Edt_StartNoChange();
    void Cmb_DataTypeChange();
    void Cmb_PaddingChange();
    void Chk_PrefixSuffixClick();
    void Chk_SubAddress_EnableClick();
    void Chk_SubAddress_PaddingClick();
    void Btn_PreviewClick();
    void Btn_CopyClick();
    void Act_SaveListExecute();
    void Btn_StoreClick();
    void Btn_RetrieveClick();
    void Cmb_StoreNoChange();
    void Btn_SaveClick();
    void Btn_LoadClick();

    // A plain notice through the dialogs.
    void ShowMessage(const std::string& text);

    QAction* Act_SaveList = nullptr;  // Ctrl+S and the memo's "ﾌｧｲﾙに保存..."

    // The settings files' messages, shown as notices.
    class NoticeSink final : public MessageSink {
    public:
        explicit NoticeSink(TForm1& form) : form_(form) {}
        void ShowMessage(const std::string& text) override { form_.ShowMessage(text); }

    private:
        TForm1& form_;
    };

    std::unique_ptr<Ui::TForm1> ui;
    SCREEN_VALUES values_;
    NoticeSink notices_{*this};
    Dialogs& dialogs_;
    const FormFolders folders_;
    std::string settingsPath_;
    // The start could neither read nor write setting.dat: the program ends, and saves nothing.
    bool startAborted_ = false;
    bool Expanded = false;
    bool Updating = false;
    int collapsedHeight_ = 0;
    int expandedHeight_ = 0;
    int generations_ = 0;  // generations running, nested ones included
    // What the list in the memo was generated for; none when the memo shows no list.
    std::optional<ListRequest> memoRequest_;
    bool closeRequested_ = false;
    // The edits whose typed characters pass a filter, with that filter.
    std::map<const QObject*, void (TForm1::*)(int&)> keyPressHandlers_;
};
