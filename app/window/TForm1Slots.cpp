// The ten setting slots: store, retrieve, and the summary of the selected one.
#include "app/dialogs/Dialogs.h"
#include "app/widgets/FieldFit.h"
#include "app/window/TForm1.h"
#include "series/IntegerText.h"
#include "ui_TForm1.h"

using series::IntToStr;

namespace {

// An item the list lacks gives an empty name.
std::string ItemText(const QComboBox* box, int32_t index) { return box->itemText(index).toStdString(); }

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

void TForm1::Btn_StoreClick()
{
    ReadScreen();
    const std::string question = "現在の設定値をNo." + IntToStr(int64_t{values_.StoreIndex} + 1) +
                                 "に格納します。\n既存のﾃﾞｰﾀは上書きされますが、よろしいですか？";
    if (dialogs_.AskOkCancel(question, "設定値の格納") != BoxAnswer::Ok)
        return;
    Slots[values_.StoreIndex] = Current;
    SlotOptions[values_.StoreIndex] = listOptions_;
    ShowSlotSummary(values_.StoreIndex);
}

void TForm1::Btn_RetrieveClick()
{
    ReadScreen();
    const std::string question = "設定値をNo." + IntToStr(int64_t{values_.StoreIndex} + 1) + "から読出します。\nよろしいですか？";
    if (dialogs_.AskOkCancel(question, "設定値の読出し") != BoxAnswer::Ok)
        return;
    Current = Slots[values_.StoreIndex];
    listOptions_ = SlotOptions[values_.StoreIndex];
    CurrentToScreen();
    // The program's writes raise no enabling handler, so the dependent controls are
    // brought in step with the retrieved switches here: what looks enabled is usable.
    ApplyPrefixSuffixState();
    ApplyDigitsState();
    ApplySubAddressState();
    ApplyListAreaState();
    UpdatePreview(false);
}

void TForm1::Cmb_StoreNoChange()
{
    ReadScreen();
    ShowSlotSummary(values_.StoreIndex);
}

void TForm1::ShowSlotSummary(int32_t index)
{
    const series::SERIES_SETTING& s = Slots.at(index);
    const auto show = [](QLabel* label, const std::string& text) {
        ShowWithinRow(label, QString::fromStdString(text));
    };
    show(ui->Lbl_Prev_DataSetting, "基数: " + ItemText(ui->Cmb_DataType, s.Radix) + "  開始番号: " + IntToStr(s.Start_No) +
                                       "  ｶｳﾝﾄ: " + IntToStr(s.Count) + "  増分量: " + IntToStr(s.Increment));
    show(ui->Lbl_Prev_Prefix, OrDash(s.Prefix_Str));
    show(ui->Lbl_Prev_Suffix, OrDash(s.Suffix_Str));
    show(ui->Lbl_Prev_Padding, "ﾀｲﾌﾟ: " + ItemText(ui->Cmb_Padding, s.Padding) + "  桁数: " + IntToStr(s.Digits));
    show(ui->Lbl_Prev_SubAddress, std::string(s.SubAdd_Enable ? "有効  " : "無効  ") +
                                      (s.SubAdd_Padding ? "桁埋: 有  " : "桁埋: -  ") + "区切り: [ " + s.SubAdd_Delimiter +
                                      " ]  ｶｳﾝﾄ: " + IntToStr(s.SubAdd_Count));
}
