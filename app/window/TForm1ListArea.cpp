// The list area: shown and hidden, its switches and choices, the layout and the checks
// of its options before a list is written, and the presets.
#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <algorithm>
#include <limits>
#include <variant>

#include "app/dialogs/Dialogs.h"
#include "app/window/TForm1.h"
#include "series/FieldResults.h"
#include "series/LineTemplate.h"
#include "storage/FileBytes.h"
#include "storage/PresetsFile.h"
#include "ui_TForm1.h"

using storage::ListPreset;

namespace {

// What Btn_ListArea does next, for assistive technology and as its tooltip.
const char* const kShowListAreaName = "ﾘｽﾄ形式を表示";
const char* const kHideListAreaName = "ﾘｽﾄ形式を隠す";

// The presets file in the user's configuration folder: the one kuiretto-gen reads
// (storage::UserPresetsFilePath), a test's own in its folder.
constexpr const char* kPresetsFileName = "presets.txt";

// Cmb_Preset's items stand for these: none, the built-in presets in their order, then the
// user's, numbered on from the built-in ones.
constexpr int kNoPreset = -1;

int BuiltInCount()
{
    return static_cast<int>(storage::BuiltInPresets().size());
}

// Whether `text` is read as a template (an empty one is none).
bool TemplateReads(const std::string& text)
{
    try {
        if (!text.empty())
            series::ParseLineTemplate(text);
        return true;
    } catch (const series::TemplateError&) {
        return false;
    }
}

const ListPreset* Named(const std::vector<ListPreset>& presets, const std::string& name)
{
    const auto found =
        std::find_if(presets.begin(), presets.end(), [&name](const ListPreset& p) { return p.name == name; });
    return found == presets.end() ? nullptr : &*found;
}

}  // namespace

void TForm1::Btn_ListAreaClick()
{
    ListAreaShown = !ListAreaShown;
    ShowListArea();
}

void TForm1::ShowListArea()
{
    ui->Btn_ListArea->setText(ListAreaShown ? QStringLiteral("ﾘｽﾄ形式▲") : QStringLiteral("ﾘｽﾄ形式▼"));
    const QString does = QString::fromUtf8(ListAreaShown ? kHideListAreaName : kShowListAreaName);
    ui->Btn_ListArea->setAccessibleName(does);
    ui->Btn_ListArea->setToolTip(does);
    ui->GroupBox7->setVisible(ListAreaShown);
    LayOutAreas();
}

void TForm1::Chk_ListOptionClick()
{
    if (Updating)
        return;
    ReadScreen();
    ApplyListAreaState();
    UpdatePreview(false);
}

// Radix 2 is a radix as the others are: its change writes "0" into the start, as a
// change of Cmb_DataType does, and the end text is read in it from then on.
void TForm1::Chk_BinaryClick()
{
    if (Updating)
        return;
    ui->Edt_StartNo->setText(QStringLiteral("0"));
    ReadScreen();
    UpdatePreview(false);
}

void TForm1::Cmb_ListOptionChange()
{
    ReadScreen();
    UpdatePreview(false);
}

std::optional<TForm1::ListFailure> TForm1::ListFormat(const series::SERIES_SETTING& setting,
                                                      const series::ScreenFacts& screen, series::SeriesFormat& format)
{
    std::optional<ListFailure> failure = readFailure_;
    if (!failure) {
        try {
            format = storage::FormatOf(listOptions_);
        } catch (const series::TemplateError& e) {
            failure = TemplateReads(listOptions_.templateText)
                          ? ListFailure{std::string("'ﾍｯﾀﾞｰ'を読めません。\n") + e.what(), ui->Edt_Header}
                          : ListFailure{std::string("'ﾃﾝﾌﾟﾚｰﾄ'を読めません。\n") + e.what(), ui->Edt_Template};
        }
    }
    const int64_t lastSub = int64_t{listOptions_.subStart} + setting.SubAdd_Count - 1;
    if (!failure && setting.SubAdd_Enable && lastSub > std::numeric_limits<int32_t>::max())
        failure = ListFailure{"'ｻﾌﾞ開始'からのｻﾌﾞｱﾄﾞﾚｽが2147483647を超えます。", ui->Edt_SubStart};
    // A setting the check refuses has its own message; one it passes, the results of its
    // template's arithmetic are checked for before any line is written.
    if (!failure && !series::CheckSetting(setting, screen, false)) {
        if (const std::optional<std::string> refusal = series::CheckFieldResults(setting, format))
            failure = ListFailure{"'ﾃﾝﾌﾟﾚｰﾄ'の計算結果を表せない値があります。\n" + *refusal, ui->Edt_Template};
    }
    ShowListMessage(failure ? failure->message : std::string());
    return failure;
}

void TForm1::ShowListMessage(const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    ui->Lbl_ListMessage->setText(shown);
    // What the two lines cannot hold.
    ui->Lbl_ListMessage->setToolTip(shown);
}

void TForm1::Cmb_PresetChange()
{
    ReadScreen();
    const ListPreset* preset = PresetAt(ui->Cmb_Preset->currentIndex());
    try {
        listOptions_ = storage::WithPreset(listOptions_, preset ? *preset : ListPreset{});
    } catch (const series::TemplateError& e) {
        // Only a user's preset can have a join text that cannot be read.
        ShowMessage("ﾌﾟﾘｾｯﾄ'" + preset->name + "'の区切りを読めません。\n" + e.what());
        ShowChosenPreset();
        return;
    }
    {
        const QScopedValueRollback<bool> writing(Updating, true);
        WriteListArea();
    }
    ApplyListAreaState();
    UpdatePreview(false);
}

std::string TForm1::PresetsFilePath() const
{
    return folders_.ConfigDir.empty() ? std::string() : folders_.ConfigDir + kPresetsFileName;
}

std::optional<std::vector<ListPreset>> TForm1::ReadUserPresets()
{
    const std::string path = PresetsFilePath();
    const QFileInfo file(QString::fromStdString(path));
    // What is there but cannot be read says so, a dangling link included.
    if (path.empty() || (!file.exists() && !file.isSymLink()))
        return std::vector<ListPreset>{};
    std::string bytes;
    if (!storage::ReadFileBytes(path, bytes, notices_))
        return std::nullopt;
    storage::PresetsRead read = storage::ReadPresets(bytes);
    if (const auto* fault = std::get_if<storage::PresetsFault>(&read)) {
        ShowMessage("ﾌﾟﾘｾｯﾄのﾌｧｲﾙを読めません。\n -> " + path + " (" + std::to_string(fault->line) + "行目)\n" +
                    fault->message);
        return std::nullopt;
    }
    return std::get<std::vector<ListPreset>>(std::move(read));
}

void TForm1::FillPresets()
{
    QComboBox* box = ui->Cmb_Preset;
    box->clear();
    box->addItem(QStringLiteral("(なし)"), kNoPreset);
    int number = 0;
    for (const ListPreset& preset : storage::BuiltInPresets()) {
        box->addItem(QString::fromStdString(preset.name), number++);
        box->setItemData(box->count() - 1, QString::fromStdString(preset.about), Qt::ToolTipRole);
    }
    if (!userPresets_.empty())
        box->insertSeparator(box->count());
    for (const ListPreset& preset : userPresets_) {
        box->addItem(QString::fromStdString(preset.name), number++);
        box->setItemData(box->count() - 1, QString::fromStdString(preset.about.empty() ? "自作ﾌﾟﾘｾｯﾄ" : preset.about),
                         Qt::ToolTipRole);
    }
    ShowChosenPreset();
}

void TForm1::ShowChosenPreset()
{
    const std::string& name = listOptions_.preset;
    int index = name.empty() ? 0 : -1;
    for (int item = 1; item < ui->Cmb_Preset->count() && index < 0; ++item) {
        if (const ListPreset* preset = PresetAt(item); preset && preset->name == name)
            index = item;
    }
    ui->Cmb_Preset->setCurrentIndex(index);
}

const ListPreset* TForm1::PresetAt(int index) const
{
    const QVariant data = ui->Cmb_Preset->itemData(index);
    if (!data.isValid() || data.toInt() == kNoPreset)
        return nullptr;
    const int number = data.toInt();
    return number < BuiltInCount() ? &storage::BuiltInPresets()[static_cast<std::size_t>(number)]
                                   : &userPresets_.at(static_cast<std::size_t>(number - BuiltInCount()));
}

bool TForm1::IsUserPresetAt(int index) const
{
    const QVariant data = ui->Cmb_Preset->itemData(index);
    return data.isValid() && data.toInt() >= BuiltInCount();
}

void TForm1::Btn_PresetSaveClick()
{
    ReadScreen();
    const std::string path = PresetsFilePath();
    if (path.empty()) {
        ShowMessage("ﾌﾟﾘｾｯﾄを保存するﾌｫﾙﾀﾞがありません。");
        return;
    }
    const int chosen = ui->Cmb_Preset->currentIndex();
    const std::optional<std::string> name = dialogs_.AskText("ﾌﾟﾘｾｯﾄの名前 (英数字と - _ .):", "ﾌﾟﾘｾｯﾄの保存",
                                                             IsUserPresetAt(chosen) ? PresetAt(chosen)->name : "");
    if (!name)
        return;
    if (!storage::IsPresetName(*name)) {
        ShowMessage("ﾌﾟﾘｾｯﾄの名前に使えるのは英数字と - _ . です。");
        return;
    }
    if (Named(storage::BuiltInPresets(), *name)) {
        ShowMessage("'" + *name + "'は組込みのﾌﾟﾘｾｯﾄの名前です。\n別の名前を付けて下さい。");
        return;
    }
    // The file as it is now, so that what another program wrote there since is kept.
    std::optional<std::vector<ListPreset>> presets = ReadUserPresets();
    if (!presets)
        return;
    const auto same =
        std::find_if(presets->begin(), presets->end(), [&](const ListPreset& p) { return p.name == *name; });
    if (same != presets->end() &&
        dialogs_.AskOkCancel("現在のﾘｽﾄ形式をﾌﾟﾘｾｯﾄ'" + *name +
                                 "'に保存します。\n既存のﾌﾟﾘｾｯﾄは上書きされますが、よろしいですか？",
                             "ﾌﾟﾘｾｯﾄの保存") != BoxAnswer::Ok)
        return;
    ListPreset preset = storage::PresetOf(listOptions_, *name, same != presets->end() ? same->about : std::string());
    if (same != presets->end())
        *same = std::move(preset);
    else
        presets->push_back(std::move(preset));
    QDir().mkpath(QString::fromStdString(folders_.ConfigDir));
    // On failure the writer has shown its message.
    if (storage::SavePresetsFile(path, *presets, notices_) != 1)
        return;
    userPresets_ = std::move(*presets);
    listOptions_.preset = *name;
    FillPresets();
    ApplyListAreaState();
    ShowMessage("ﾌﾟﾘｾｯﾄ'" + *name + "'を保存しました。");
}

void TForm1::Btn_PresetDeleteClick()
{
    const int chosen = ui->Cmb_Preset->currentIndex();
    if (!IsUserPresetAt(chosen))
        return;
    const std::string name = PresetAt(chosen)->name;
    if (dialogs_.AskOkCancel("ﾌﾟﾘｾｯﾄ'" + name + "'を削除します。\nよろしいですか？", "ﾌﾟﾘｾｯﾄの削除") != BoxAnswer::Ok)
        return;
    std::optional<std::vector<ListPreset>> presets = ReadUserPresets();
    if (!presets)
        return;
    std::erase_if(*presets, [&name](const ListPreset& p) { return p.name == name; });
    if (storage::SavePresetsFile(PresetsFilePath(), *presets, notices_) != 1)
        return;
    userPresets_ = std::move(*presets);
    // The options stay as the preset made them; no preset is chosen any more.
    if (listOptions_.preset == name)
        listOptions_.preset.clear();
    FillPresets();
    ApplyListAreaState();
}
