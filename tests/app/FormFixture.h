#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PreviewView.h"
#include "ScriptedDialogs.h"
#include "TForm1.h"

void PrintTo(const QString& text, std::ostream* os);

// A shown main window with scripted boxes, driven as the user drives it.
class FormTest : public ::testing::Test {
protected:
    FormTest();
    ~FormTest() override;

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

    // The user's own actions: they raise the events a real user raises.
    void Type(const QString& edit, const QString& keys);
    void PressEnter(const QString& edit, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Pick(const QString& combo, int index);
    void Click(const QString& button);
    // Select all in the edit and type over it.
    void Replace(const QString& edit, const QString& keys);

    // A program write: the edit's change handler runs, nothing else does.
    void Write(const QString& edit, const QString& text) { Edit(edit)->setText(text); }

    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

// Lines of a list as the clipboard and the memo receive it, each ended by CR LF.
std::string Lines(const std::vector<std::string>& lines);
