// All ten slots to and from a slot file the user names.
#include "app/dialogs/Dialogs.h"
#include "app/window/TForm1.h"
#include "storage/SlotFile.h"

namespace {

constexpr const char* kSlotFileFilter = "連番作成設定ﾌｧｲﾙ (*.kvex)";
constexpr const char* kSlotFileSuffix = "kvex";

}  // namespace

void TForm1::Btn_SaveClick()
{
    const std::optional<std::string> path = dialogs_.SaveFileName(kSlotFileFilter, kSlotFileSuffix);
    if (!path)
        return;
    // On failure the writer has shown its own message.
    if (storage::SaveSlotFile(*path, Slots, SlotOptions, notices_) == 1)
        ShowMessage("設定値をﾌｧｲﾙに保存しました。");
}

void TForm1::Btn_LoadClick()
{
    const std::optional<std::string> path = dialogs_.OpenFileName(kSlotFileFilter, kSlotFileSuffix);
    if (!path)
        return;
    // On failure the reader has shown its message, and the summary stays as it was.
    if (storage::LoadSlotFile(*path, Slots, SlotOptions, notices_) != 1)
        return;
    ShowSlotSummary(values_.StoreIndex);
    ShowMessage("ﾌｧｲﾙから設定値を読出しました。");
}
