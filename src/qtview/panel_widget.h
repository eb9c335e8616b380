// A panel: a frame with a bevel, a background colour and a centred caption.
#pragma once

#include <QFrame>
#include <QString>

namespace vt::qtview {

class PanelWidget : public QFrame {
public:
    explicit PanelWidget(QWidget* parent);
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

}  // namespace vt::qtview
