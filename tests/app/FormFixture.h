#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/preview/PreviewView.h"
#include "app/startup/SettingsLocation.h"
#include "app/window/TForm1.h"
#include "tests/app/QtPrinters.h"
#include "tests/app/ScriptedDialogs.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TempFolder.h"

// A shown main window with scripted boxes, driven as the user drives it. Its
// program folder is a fresh temporary folder, so each test starts as a first start.
class FormTest : public ::testing::Test {
protected:
    FormTest();
    // With `startNow` false the test prepares the folders, then calls Start.
    explicit FormTest(bool startNow);
    ~FormTest() override;

    void Start() { Start(dialogs); }
    // The window with other boxes than the scripted ones.
    void Start(Dialogs& boxes);

    template <class Widget>
    Widget* Control(const QString& name) const
    {
        auto* widget = form->findChild<Widget*>(name);
        if (!widget)
            ADD_FAILURE() << "no control " << name.toStdString();
        return widget;
    }
    QLineEdit* Edit(const QString& name) const { return Control<QLineEdit>(name); }
    PreviewView* Memo() const { return Control<PreviewView>(QStringLiteral("Memo1")); }
    std::vector<std::string> MemoLines() const;
    // The five summary labels: data setting, prefix, suffix, padding, sub-address.
    std::vector<std::string> SlotSummary() const;

    // The user's own actions: they raise the events a real user raises.
    void Type(const QString& edit, const QString& keys) { TypeInto(Edit(edit), keys); }
    void TypeInto(QWidget* widget, const QString& keys);
    void PressEnter(const QString& edit, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Pick(const QString& combo, int index);
    void Click(const QString& button);
    // Select all in the edit and type over it.
    void Replace(const QString& edit, const QString& keys);

    // A program write: the edit's change handler runs, nothing else does.
    void Write(const QString& edit, const QString& text) { Edit(edit)->setText(text); }

    // Time stands still unless the test moves it: no progress dialog comes up, and long
    // work lets the window's messages run once, at its first look at the clock.
    ManualClock clock;
    ScriptedDialogs dialogs;
    TempFolder folder;
    // The program's folder is `folder` itself; the configuration folder does not exist yet.
    FormFolders folders;
    std::unique_ptr<TForm1> form;
};

// The summary of a slot holding the built-in defaults.
extern const std::vector<std::string> kDefaultSlotSummary;

// Lines of a list as a list file holds it, each ended by CR LF.
std::string Lines(const std::vector<std::string>& lines);
// Lines of a list as the Copy button puts it on this platform's clipboard, and as
// the memo holds it: each ended by LF, or by CR LF on Windows.
std::string CopiedLines(const std::vector<std::string>& lines);
