#pragma once

#include <QObject>

// Watches every event of the application it is loaded into; after the first
// paint cycle of any widget (painted and flushed to the display) it prints
// "first-frame <microseconds since the epoch>" on stderr, once.
class FirstFrameStamp : public QObject
{
public:
    FirstFrameStamp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
