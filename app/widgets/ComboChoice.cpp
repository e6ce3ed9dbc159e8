#include "app/widgets/ComboChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

ComboChoice::ComboChoice(QComboBox* box) : QObject(box), box_(box)
{
    // A combo box takes the focus from the wheel by default, which would let any
    // wheel turn passing over it through.
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(this);
    // The list's pop-up frame is shown each time the list opens.
    box->view()->parentWidget()->installEventFilter(this);
    connect(box, &QComboBox::currentIndexChanged, this, [this] { indexAtPopup_.reset(); });
    connect(box, &QComboBox::activated, this, [this](int index) {
        const bool repicked = indexAtPopup_ == index;
        indexAtPopup_.reset();
        if (!repicked)
            emit changed();
    });
}

bool ComboChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::Wheel && !box_->hasFocus()) {
        event->ignore();
        return true;
    }
    if (watched != box_ && event->type() == QEvent::Show)
        indexAtPopup_ = box_->currentIndex();
    return QObject::eventFilter(watched, event);
}
