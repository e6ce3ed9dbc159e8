#include "app/window/TForm1.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include <utility>

#include "app/dialogs/AboutBox.h"
#include "app/dialogs/Dialogs.h"
#include "app/dialogs/HandlerGuard.h"
#include "app/widgets/ComboChoice.h"
#include "app/widgets/EditText.h"
#include "app/widgets/FieldFit.h"
#include "app/widgets/TemplateFields.h"
#include "app/window/WindowAccessible.h"
#include "app/window/WindowPlace.h"
#include "ui_TForm1.h"

namespace {

// What Btn_Expand does next, for assistive technology and as its tooltip: its caption is an arrow.
const char* const kExpandName = "設定値 格納/取出を表示";
const char* const kCollapseName = "設定値 格納/取出を隠す";

}  // namespace

TForm1::TForm1(Dialogs& dialogs, FormFolders folders, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), dialogs_(dialogs), folders_(std::move(folders))
{
    static const bool accessible = (QAccessible::installFactory(&CreateWindowAccessible), true);
    Q_UNUSED(accessible);
    ui->setupUi(this);
    // From the first: the start's own messages come in the window's font too.
    dialogs_.SetWindow(this);
    ensurePolished();  // the style sheet's font, which the labels are measured in
    for (QLabel* label : findChildren<QLabel*>()) {
        // A message's lines wrap within the place the layout gives them.
        if (!label->wordWrap())
            FitToCaption(label);
    }
    // The layout's minimum and maximum heights are the collapsed and the expanded
    // window; in between the user cannot resize it, only Btn_Expand moves it.
    collapsedHeight_ = minimumHeight();
    expandedHeight_ = maximumHeight();
    listAreaGap_ = ui->GroupBox7->y() - ui->GroupBox5->geometry().bottom() - 1;
    setFixedHeight(collapsedHeight_);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Centred by its client area: the frame is not known before the window shows.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    ShowExpanded();
    ShowListArea();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    LimitEdits();
    FitNumberEdits();
    AddTemplateFieldMenu(ui->Btn_TemplateFields, ui->Edt_Template);
    AddListActions();
    // F1 anywhere in the window, and the memo's last entry, apart from those of the list.
    Act_About = new QAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報..."), this);
    Act_About->setShortcut(QKeySequence::HelpContents);
    Act_About->setShortcutContext(Qt::WindowShortcut);
    addAction(Act_About);
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    ui->Memo1->addActions({separator, Act_About});
    BindEvents();
    SetDefaults();
    Run([this] { FormCreate(); });
    if (!startAborted_)
        Run([this] { RestoreWindowState(); });
}

TForm1::~TForm1() = default;

void TForm1::LimitEdits()
{
    constexpr int kNoLimit = 32767;  // QLineEdit's own default
    for (QLineEdit* edit : {ui->Edt_StartNo, ui->Edt_DataCount, ui->Edt_Increment, ui->Edt_Digits, ui->Edt_Prefix,
                            ui->Edt_Suffix, ui->Edt_SubAddress_Delimiter, ui->Edt_SubAddress_MaxCount, ui->Edt_Template,
                            ui->Edt_Columns, ui->Edt_Join, ui->Edt_Repeat, ui->Edt_SubStart, ui->Edt_EndNo}) {
        // QLineEdit would cut program writes down to its maximum length; the
        // validator limits only what the user types or pastes.
        const int maxBytes = edit->maxLength() == kNoLimit ? 0 : edit->maxLength();
        edit->setMaxLength(kNoLimit);
        const bool savedAsOneWord =
            edit == ui->Edt_Prefix || edit == ui->Edt_Suffix || edit == ui->Edt_SubAddress_Delimiter;
        using Blanks = EditTextValidator::Blanks;
        edit->setValidator(
            new EditTextValidator(maxBytes, savedAsOneWord ? Blanks::OnlyAtTheEnds : Blanks::Anywhere, edit));
        edit->installEventFilter(this);
    }
    const std::pair<QLineEdit*, void (TForm1::*)(int&)> filtered[] = {
        {ui->Edt_StartNo, &TForm1::Edt_StartNoKeyPress},
        {ui->Edt_DataCount, &TForm1::Edt_CountDigitsKeyPress},
        {ui->Edt_Digits, &TForm1::Edt_CountDigitsKeyPress},
        {ui->Edt_SubAddress_MaxCount, &TForm1::Edt_CountDigitsKeyPress},
        {ui->Edt_Increment, &TForm1::Edt_IncrementKeyPress},
        {ui->Edt_Columns, &TForm1::Edt_CountDigitsKeyPress},
        {ui->Edt_Repeat, &TForm1::Edt_CountDigitsKeyPress},
        {ui->Edt_SubStart, &TForm1::Edt_CountDigitsKeyPress},
        {ui->Edt_EndNo, &TForm1::Edt_EndNoKeyPress},
    };
    for (const auto& [edit, handler] : filtered) {
        keyPressHandlers_[edit] = handler;
        // An input method would commit text past the filter; these fields take
        // digits and a few signs only.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void TForm1::FitNumberEdits()
{
    const auto longest = [](const QLineEdit* edit, QChar digit) {
        const auto* validator = qobject_cast<const EditTextValidator*>(edit->validator());
        return QString(validator->MaxBytes(), digit);
    };
    // The start's extremes in each radix: -2147483648 and 2147483647 in decimal, the
    // 32-bit pattern of negative numbers in octal and hexadecimal; the end's the same.
    const QStringList extremes = {QStringLiteral("-2147483648"), QStringLiteral("2147483647"),
                                  QStringLiteral("37777777777"), QStringLiteral("FFFFFFFF")};
    FitEditToTexts(ui->Edt_StartNo, extremes);
    FitEditToTexts(ui->Edt_EndNo, extremes);
    FitEditToTexts(ui->Edt_SubStart, {QStringLiteral("2147483647")});
    FitEditToTexts(ui->Edt_Columns, {longest(ui->Edt_Columns, u'9')});
    FitEditToTexts(ui->Edt_Repeat, {longest(ui->Edt_Repeat, u'9')});
    FitEditToTexts(ui->Edt_DataCount, {longest(ui->Edt_DataCount, u'9')});
    const QString step = longest(ui->Edt_Increment, u'9');
    FitEditToTexts(ui->Edt_Increment, {step, u'-' + step.mid(1)});
    FitEditToTexts(ui->Edt_Digits, {longest(ui->Edt_Digits, u'9')});
    FitEditToTexts(ui->Edt_SubAddress_MaxCount, {longest(ui->Edt_SubAddress_MaxCount, u'9')});
}

void TForm1::Run(const std::function<void()>& handler) { RunHandler(dialogs_, handler); }

void TForm1::ShowMessage(const std::string& text) { dialogs_.Notice(text); }

template <class Sender, class Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)())
{
    connect(sender, signal, this, [this, handler] { Run([this, handler] { (this->*handler)(); }); });
}

void TForm1::BindEvents()
{
    Bind(ui->Edt_StartNo, &QLineEdit::textChanged, &TForm1::Edt_StartNoChange);
    Bind(new ComboChoice(ui->Cmb_DataType), &ComboChoice::changed, &TForm1::Cmb_DataTypeChange);
    Bind(ui->Edt_Increment, &QLineEdit::textChanged, &TForm1::Edt_TextChange);
    Bind(ui->Edt_Digits, &QLineEdit::textChanged, &TForm1::Edt_TextChange);
    Bind(new ComboChoice(ui->Cmb_Padding), &ComboChoice::changed, &TForm1::Cmb_PaddingChange);
    Bind(ui->Edt_Prefix, &QLineEdit::textChanged, &TForm1::Edt_TextChange);
    Bind(ui->Chk_Prefix, &QCheckBox::toggled, &TForm1::Chk_PrefixSuffixClick);
    Bind(ui->Edt_Suffix, &QLineEdit::textChanged, &TForm1::Edt_TextChange);
    Bind(ui->Chk_Suffix, &QCheckBox::toggled, &TForm1::Chk_PrefixSuffixClick);
    Bind(ui->Chk_SubAddress_Enable, &QCheckBox::toggled, &TForm1::Chk_SubAddress_EnableClick);
    Bind(ui->Chk_SubAddress_Padding, &QCheckBox::toggled, &TForm1::Chk_SubAddress_PaddingClick);
    Bind(ui->Btn_Preview, &QPushButton::clicked, &TForm1::Btn_PreviewClick);
    Bind(ui->Btn_Copy, &QPushButton::clicked, &TForm1::Btn_CopyClick);
    Bind(Act_SaveList, &QAction::triggered, &TForm1::Act_SaveListExecute);
    Bind(new ComboChoice(ui->Cmb_StoreNo), &ComboChoice::changed, &TForm1::Cmb_StoreNoChange);
    Bind(ui->Btn_Store, &QPushButton::clicked, &TForm1::Btn_StoreClick);
    Bind(ui->Btn_Retrieve, &QPushButton::clicked, &TForm1::Btn_RetrieveClick);
    Bind(ui->Btn_Save, &QPushButton::clicked, &TForm1::Btn_SaveClick);
    Bind(ui->Btn_Load, &QPushButton::clicked, &TForm1::Btn_LoadClick);
    Bind(ui->Btn_Exit, &QPushButton::clicked, &TForm1::Btn_ExitClick);
    Bind(ui->Btn_Expand, &QPushButton::clicked, &TForm1::Btn_ExpandClick);
    Bind(ui->Btn_ListArea, &QPushButton::clicked, &TForm1::Btn_ListAreaClick);
    Bind(Act_About, &QAction::triggered, &TForm1::Act_AboutExecute);
    // The list area's: its texts preview as they are typed, as the prefix does.
    Bind(new ComboChoice(ui->Cmb_Preset), &ComboChoice::changed, &TForm1::Cmb_PresetChange);
    Bind(ui->Btn_PresetSave, &QPushButton::clicked, &TForm1::Btn_PresetSaveClick);
    Bind(ui->Btn_PresetDelete, &QPushButton::clicked, &TForm1::Btn_PresetDeleteClick);
    for (QLineEdit* edit :
         {ui->Edt_Template, ui->Edt_Columns, ui->Edt_Join, ui->Edt_Repeat, ui->Edt_SubStart, ui->Edt_EndNo})
        Bind(edit, &QLineEdit::textChanged, &TForm1::Edt_TextChange);
    Bind(ui->Edt_Header, &QPlainTextEdit::textChanged, &TForm1::Edt_TextChange);
    for (QCheckBox* box : {ui->Chk_Join, ui->Chk_Lowercase, ui->Chk_End})
        Bind(box, &QCheckBox::toggled, &TForm1::Chk_ListOptionClick);
    Bind(ui->Chk_Binary, &QCheckBox::toggled, &TForm1::Chk_BinaryClick);
    for (QComboBox* box : {ui->Cmb_SubRadix, ui->Cmb_Encoding, ui->Cmb_LineEnd})
        Bind(new ComboChoice(box), &ComboChoice::changed, &TForm1::Cmb_ListOptionChange);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter presses a button, as Space does and as on Windows. No button is a default
    // one, so Enter in an edit stays the edit's.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (enter)
            button->click();
        return enter;
    }
    // Enter asks for a quiet preview and still reaches the edit.
    if (enter) {
        Run([this] { Edt_KeyDown(); });
        return false;
    }
    const auto filter = keyPressHandlers_.find(watched);
    // Tab moves the focus and Delete types nothing: neither is a typed character.
    if (filter == keyPressHandlers_.end() || key->text().isEmpty() || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Delete)
        return false;
    int code = key->text().front().unicode();
    Run([&] { (this->*(filter->second))(code); });
    return code == 0;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing under a running generation would pull the window from under it: its
    // progress report stops it instead, and the close follows once it has unwound.
    if (generations_ > 0) {
        closeRequested_ = true;
        event->ignore();
        return;
    }
    // A failure escaping FormCloseQuery keeps the window open, after its error box.
    bool closes = false;
    Run([&] {
        bool CanClose = true;
        FormCloseQuery(CanClose);
        closes = CanClose;
    });
    event->setAccepted(closes);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The bottom bar keeps to the bottom edge.
    ui->Pnl_BottomBar->setGeometry(0, height() - ui->Pnl_BottomBar->height(), width(), ui->Pnl_BottomBar->height());
    QWidget::resizeEvent(event);
}

void TForm1::FormCreate()
{
    AppDir = folders_.ProgramDir;
    // Chosen once for the run: an installed copy keeps it in the user's configuration folder.
    settingsPath_ = SettingsFilePath(folders_);
    setWindowTitle(windowTitle() + QStringLiteral("Ver." KUIRETTO_VERSION));
    InitSelectors();
    // The user's presets before the settings, which name the one last chosen; a file that
    // cannot be read has said so, and leaves only the built-in ones.
    userPresets_ = ReadUserPresets().value_or(std::vector<storage::ListPreset>{});
    FillPresets();
    if (LoadLastSettings() != 1) {
        ShowMessage("ﾌﾟﾛｸﾞﾗﾑを終了します。");
        startAborted_ = true;
        // Queued: the loop has not started yet, and ends as soon as it does.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
    ReadScreen();
    ApplyPrefixSuffixState();
    ApplyDigitsState();
    ApplySubAddressState();
    ApplyListAreaState();
    UpdatePreview(false);
    ShowSlotSummary(values_.StoreIndex);
}

void TForm1::Btn_ExitClick() { close(); }

void TForm1::Btn_ExpandClick()
{
    Expanded = !Expanded;
    ShowExpanded();
}

void TForm1::ShowExpanded()
{
    ui->Btn_Expand->setText(Expanded ? QStringLiteral("▲") : QStringLiteral("▼"));
    const QString does = QString::fromUtf8(Expanded ? kCollapseName : kExpandName);
    ui->Btn_Expand->setAccessibleName(does);
    ui->Btn_Expand->setToolTip(does);
    // Collapsed, the slot area lies under the bottom bar: hidden, Tab passes it by too.
    ui->GroupBox5->setVisible(Expanded);
    LayOutAreas();
}

void TForm1::LayOutAreas()
{
    // The list area's place in the layout is under the slot area; with the slot area
    // hidden it takes the slot area's place. Each shown area adds its height and the
    // gap the layout keeps below the slot area to the collapsed window's.
    const QRect slotArea = ui->GroupBox5->geometry();
    QRect list = ui->GroupBox7->geometry();
    list.moveTop(Expanded ? slotArea.bottom() + 1 + listAreaGap_ : slotArea.top());
    ui->GroupBox7->setGeometry(list);
    const int below = expandedHeight_ - slotArea.bottom() - 1;  // to the window's bottom edge
    const int height = ListAreaShown ? list.bottom() + 1 + below : Expanded ? expandedHeight_ : collapsedHeight_;
    const bool grows = height > this->height();
    setFixedHeight(height);
    if (grows)
        KeepOnScreen();
}

void TForm1::KeepOnScreen()
{
    const QRect frame = frameGeometry();
    const QRect kept = WithinArea(frame, screen()->availableGeometry());
    // Only up or down: the width never changes, and where the user put the window
    // sideways is the user's affair.
    if (kept.top() != frame.top())
        move(x(), kept.top());
}

void TForm1::Act_AboutExecute()
{
    ShowAboutBox(this);
}
