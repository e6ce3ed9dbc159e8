#include "tests/app/RealDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Set on a file dialog from the moment a step presses accept until it is pressed.
constexpr char kAccepting[] = "kuirettoTestAccepting";

}  // namespace

void Press(QMessageBox* box, QMessageBox::StandardButton button)
{
    box->button(button)->click();
}

void PressYesOrOk(QMessageBox* box)
{
    Press(box, box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
}

void WhileBoxesUp(const std::function<void()>& show, const BoxHandler& handle)
{
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            handle(box);
    });
    timer.start(10);
    show();
}

std::vector<QString> WorkFileDialog(const std::function<void()>& show, const std::vector<FileDialogStep>& steps,
                                    const BoxHandler& handle)
{
    std::vector<QString> boxes;
    std::size_t next = 0;
    int idleTicks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.push_back(box->text());
            handle(box);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal);
                   dialog && next < steps.size() && !dialog->property(kAccepting).toBool()) {
            steps[next++](dialog);
        } else if (dialog && ++idleTicks == 100) {
            ADD_FAILURE() << "the file dialog stayed open";
            dialog->reject();
        }
    });
    timer.start(10);
    show();
    return boxes;
}

FileDialogStep Choose(const TempFolder& folder, const QString& name)
{
    return [&folder, name](QFileDialog* dialog) {
        dialog->setDirectory(QString::fromStdString(folder.File("")));
        // As typed: selectFile leaves alone a name field that has the focus.
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(name);
        // Queued, so the boxes accepting raises are seen by the next ticks; no step
        // comes before it, as a timer may go first where Windows dispatches them.
        dialog->setProperty(kAccepting, true);
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
                dialog->setProperty(kAccepting, false);
                QMetaObject::invokeMethod(dialog, "accept");
            },
            Qt::QueuedConnection);
    };
}
