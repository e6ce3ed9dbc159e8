#pragma once

#include <QWidget>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/SettingsLocation.h"
#include "app/window/ListRequest.h"
#include "series/SeriesGenerator.h"
#include "series/SeriesSetting.h"
#include "storage/ListOptions.h"
#include "storage/ListPreset.h"
#include "storage/MessageReceiver.h"
#include "storage/ScreenValues.h"
#include "storage/SlotFile.h"

class Dialogs;
class QAction;
class QLabel;
class WaitCursor;
namespace Ui {
class TForm1;
}

// The main window. The controls of the layout are reached under their own names
// through `ui`, the screen values through `values_`. Every handler runs through
// RunHandler, so no exception reaches Qt.
//
// Names taken from the description of the window are written as it writes them, in
// PascalCase: the controls (`Edt_StartNo`), the handlers (`Btn_CopyClick`), the
// operations (`ReadScreen`) and the fields (`Current`, `Updating`); the save action and
// its handler (`Act_SaveList`) are named as the controls are. The project's own data
// members end in `_`. The members are grouped by the file that defines them.
class TForm1 : public QWidget {
    Q_OBJECT

    // TForm1.cpp: the window's making, its events, and the handlers' binding.
public:
    explicit TForm1(Dialogs& dialogs, FormFolders folders = ProgramFolders(), QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BindEvents();
    void LimitEdits();
    // The number edits as wide as their longest texts need in the font on hand.
    void FitNumberEdits();
    template <class Sender, class Signal>
    void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());
    void Run(const std::function<void()>& handler);
    // A plain notice through the dialogs.
    void ShowMessage(const std::string& text);
    void FormCreate();
    void Btn_ExitClick();
    void Btn_ExpandClick();
    // The window as `Expanded` says: the arrow and what the button does, the slot area
    // shown or hidden (so that assistive technology, like the eye, finds nothing of it
    // under the bottom bar), the height, and an expanded window kept on its screen.
    void ShowExpanded();
    // The areas below the upper controls, the slot area and the list area, each shown
    // or hidden, one under the other, and the window's height, which grows by each one
    // shown: a window with neither is the collapsed one, with the slot area alone the
    // expanded one. A window that grows is kept on its screen.
    void LayOutAreas();
    // Moves the window up or down as far as its frame must to lie within its screen's
    // free area.
    void KeepOnScreen();
    void Act_AboutExecute();

    // TForm1Screen.cpp: the controls, the screen values and Current.
public:
    const storage::SCREEN_VALUES& ScreenValues() const { return values_; }
    // The options the list area shows, read by ReadScreen with the screen values.
    const storage::ListOptions& ListOptionValues() const { return listOptions_; }

    // Controls to screen values to Current; throws EConvertError on a decimal start
    // text that is not an integer, keeping the values read before it.
    void ReadScreen();
    // Screen values to controls, with the change handlers silenced.
    void WriteScreen();
    // Whether the edits hold the texts of the screen values whole: an edit cuts a longer
    // text down to its maximum length.
    bool EditsHoldTheTexts() const;
    void CurrentToScreen();
    // Built-in values into the screen values, Current and every slot; no control changes.
    void SetDefaults();
    void InitSelectors();
    // Enabled state (and colour) of the controls that depend on a switch.
    void ApplyPrefixSuffixState();
    void ApplyDigitsState();
    void ApplySubAddressState();
    // Enabled state of the controls that depend on a switch of the list area, the count
    // among them, which the end value takes the place of.
    void ApplyListAreaState();

private:
    // A reason the list area's values make no list, and the control to mend it in.
    struct ListFailure {
        std::string message;
        QWidget* field;
    };
    // The list area's controls to listOptions_ (ReadScreen's part), and back
    // (WriteScreen's). A value that makes no list is kept out, its reason in readFailure_.
    void ReadListArea();
    void WriteListArea();
    // The count the end value gives, when it takes the place of the count, into ScrCount
    // and the count edit; the reason in readFailure_ when it gives none.
    void ReadEndCount();
    // The first value of the last screen read that makes no list, and why.
    void FailRead(QWidget* field, const std::string& message);
    // A start or end text as the start edit is read: in radix 2 when the list area asks
    // for it, else in the radix (`previous` for none); decimal strictly, throwing
    // EConvertError for a text that is no integer.
    int32_t ReadNumberText(const QString& text, int32_t previous) const;

    // TForm1ListArea.cpp: the list area, its options and the presets.
private:
    void Btn_ListAreaClick();
    // The list area shown or hidden as `ListAreaShown` says, with its button.
    void ShowListArea();
    void Chk_ListOptionClick();
    void Chk_BinaryClick();
    void Cmb_ListOptionChange();
    void Cmb_PresetChange();
    void Btn_PresetSaveClick();
    void Btn_PresetDeleteClick();
    // How the options lay out the list of `setting`, into `format`, and whether every
    // field of the template can show its result: the first reason they cannot, shown
    // in the area's message line (which is cleared when there is none).
    std::optional<ListFailure> ListFormat(const series::SERIES_SETTING& setting, const series::ScreenFacts& screen,
                                          series::SeriesFormat& format);
    // The built-in presets, then the user's, into Cmb_Preset, the preset last chosen
    // selected.
    void FillPresets();
    // The preset last chosen selected in Cmb_Preset: the first item for none, no item
    // for one that is no longer there.
    void ShowChosenPreset();
    void ShowListMessage(const std::string& text);
    // The user's presets as their file holds them now: none when there is no file,
    // nothing (after a message) when it cannot be read.
    std::optional<std::vector<storage::ListPreset>> ReadUserPresets();
    std::string PresetsFilePath() const;
    // The preset an item of Cmb_Preset stands for; none for the first item.
    const storage::ListPreset* PresetAt(int index) const;
    bool IsUserPresetAt(int index) const;

    // TForm1Input.cpp: typing and changes.
private:
    void Edt_StartNoKeyPress(int& Key);
    void Edt_EndNoKeyPress(int& Key);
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

    // TForm1Generation.cpp: one generation with the user.
private:
    // One generation of a setting read from the screen, into the caller's destination.
    using SeriesAttempt = std::function<series::SeriesOutcome(
        const series::SERIES_SETTING& Local, const series::ScreenFacts& screen, const series::SeriesOptions& options)>;

    // Runs one generation with the user and gives its outcome, or nothing when it did
    // not finish: a list too large for memory is told to the user; a close requested
    // meanwhile stops it and takes effect once the outermost generation has unwound.
    std::optional<series::SeriesOutcome> RunGeneration(bool Interactive, const SeriesAttempt& attempt);
    // `attempt` under the wait cursor from its first call for as long as `wait` lives:
    // the work the user waits for shows it from the first generation to the end,
    // prompts included.
    static SeriesAttempt UnderWaitCursor(std::optional<WaitCursor>& wait, SeriesAttempt attempt);
    // The exchange with the user around `attempt`: the screen read into Current, the
    // check's message and focus move, the width question and what its answer asks for.
    // A cancelled question gives the WidthTooSmall outcome: nothing was written.
    series::SeriesOutcome GenerateWithUser(bool Interactive, const SeriesAttempt& attempt);
    // What the check needs of the screen besides Current.
    series::ScreenFacts CheckedScreen() const;
    void FocusField(series::SettingField field);

    // TForm1Preview.cpp: the memo and the copy.
public:
    // The list into the memo: quiet (no box, about 100 lines) or interactive.
    void UpdatePreview(bool Interactive);
    // The whole list onto the clipboard; false when nothing was put there.
    bool CopyToClipboard();

private:
    // Entries of the list that the last screen read describes: its lines, unless the
    // list area joins them, without its header.
    int64_t ListLineCount() const;
    void Btn_PreviewClick();
    void Btn_CopyClick();

    // TForm1ListFile.cpp: the list saved to a file.
public:
    // The whole list into a file the user names; false when nothing was saved.
    bool SaveListToFile();

private:
    // The window's actions on the whole list beside its buttons.
    void AddListActions();
    void Act_SaveListExecute();

    // TForm1Slots.cpp: the stored settings.
public:
    // The slot at `index` in the five summary labels.
    void ShowSlotSummary(int32_t index);

private:
    void Btn_StoreClick();
    void Btn_RetrieveClick();
    void Cmb_StoreNoChange();

    // TForm1SlotFile.cpp: the slot file.
private:
    void Btn_SaveClick();
    void Btn_LoadClick();

    // TForm1WindowState.cpp: the window's place and expanded state between runs.
protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Expands the window when window.dat says it was, and puts it where it stood when
    // that is on a screen there is now.
    void RestoreWindowState();
    // Before the window shows, its frame is not known: a place taken from window.dat is
    // checked again once it is (at the show, or at the move the window manager makes
    // when it puts its frame around the window).
    void CheckRestoredPlace();
    void SaveWindowState() const;

    // TForm1LastSettings.cpp: setting.dat.
public:
    // Each returns 1, or -1 after its message. Saving reads the screen first, so a
    // start text that is not an integer throws before the file is touched.
    int SaveLastSettings(const std::string& path);
    int ReadLastSettings(const std::string& path);
    // Reads setting.dat into the controls, or writes a new one from them after the defaults.
    int LoadLastSettings();
    // Where setting.dat is kept for this run; decided at start.
    const std::string& SettingsPath() const { return settingsPath_; }

private:
    void FormCloseQuery(bool& CanClose);

    // The window's state, shared by the files above.
public:
    std::string AppDir;  // the executable's folder, with a trailing separator
    series::SERIES_SETTING Current;
    storage::SlotArray Slots;
    // Each slot's list options, stored and retrieved with its setting.
    storage::SlotOptions SlotOptions;

private:
    QAction* Act_SaveList = nullptr;  // Ctrl+S and the memo's "ﾌｧｲﾙに保存..."
    // The list file's type last picked, offered first at the next save while the program runs.
    std::size_t listFileType_ = 0;
    QAction* Act_About = nullptr;     // F1 and the memo's "ﾊﾞｰｼﾞｮﾝ情報..."

    // The settings files' messages, shown as notices.
    class MessageBoxes final : public storage::MessageReceiver {
    public:
        explicit MessageBoxes(TForm1& form) : form_(form) {}
        void ShowMessage(const std::string& text) override { form_.ShowMessage(text); }

    private:
        TForm1& form_;
    };

    std::unique_ptr<Ui::TForm1> ui;
    storage::SCREEN_VALUES values_;
    MessageBoxes notices_{*this};
    Dialogs& dialogs_;
    const FormFolders folders_;
    std::string settingsPath_;
    // The start could neither read nor write setting.dat: the program ends, and saves nothing.
    bool startAborted_ = false;
    // setting.dat was read but must not be written over, as no copy of it could be kept:
    // the close leaves it as it is.
    bool keepSettingsFile_ = false;
    bool Expanded = false;
    bool ListAreaShown = false;
    bool Updating = false;
    int collapsedHeight_ = 0;
    int expandedHeight_ = 0;
    int listAreaGap_ = 0;  // between the slot area and the list area under it
    storage::ListOptions listOptions_;
    std::optional<ListFailure> readFailure_;
    // The user's presets as the presets file held them when Cmb_Preset was last filled.
    std::vector<storage::ListPreset> userPresets_;
    int generations_ = 0;  // generations running, nested ones included
    // What the list in the memo was generated for; none when the memo shows no list.
    std::optional<ListRequest> memoRequest_;
    bool closeRequested_ = false;
    bool restoredPlaceUnchecked_ = false;
    // The edits whose typed characters pass a filter, with that filter.
    std::map<const QObject*, void (TForm1::*)(int&)> keyPressHandlers_;
};
