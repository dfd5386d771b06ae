#include "forms/Reiterfeld.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace forms {

namespace {

constexpr int Textrand = 4; // pixels on either side of a caption inside its tab
constexpr int Umbruch = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

class Umbruchleiste : public QTabBar {
public:
    explicit Umbruchleiste(QWidget* eltern) : QTabBar(eltern) {
        setUsesScrollButtons(false);
        setExpanding(true);
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override {
        const QSize einzeilig = QTabBar::tabSizeHint(index);
        const int breite = Anteil();
        // Every tab as high as the caption that needs the most lines, so that the row stays even.
        int zeilen = fontMetrics().height();
        for (int i = 0; i < count(); ++i) zeilen = std::max(zeilen, Textfläche(breite, tabText(i)).height());
        return {breite, einzeilig.height() - fontMetrics().height() + zeilen};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        // The current tab last: its raised shape lies over its neighbours'.
        for (int i = 0; i < count(); ++i)
            if (i != currentIndex()) Reiter(p, i);
        if (currentIndex() >= 0) Reiter(p, currentIndex());
    }

private:
    // The tab widget's width shared by the tabs; the bar itself is only as wide as they ask.
    int Anteil() const {
        const int verfügbar = parentWidget() ? parentWidget()->width() - 4 : width();
        return std::max(1, verfügbar / std::max(1, count()));
    }
    QRect Textfläche(int breite, const QString& text) const {
        return fontMetrics().boundingRect(QRect(0, 0, breite - 2 * Textrand, 1000), Umbruch, text);
    }
    void Reiter(QStylePainter& p, int i) {
        QStyleOptionTab o;
        initStyleOption(&o, i);
        o.text.clear();
        p.drawControl(QStyle::CE_TabBarTabShape, o);
        const QRect text = o.rect.adjusted(Textrand, 2, -Textrand, 0);
        p.drawItemText(text, Umbruch, o.palette, isTabEnabled(i), tabText(i), QPalette::WindowText);
        if (hasFocus() && i == currentIndex()) {
            QStyleOptionFocusRect f;
            f.initFrom(this);
            f.rect = text;
            p.drawPrimitive(QStyle::PE_FrameFocusRect, f);
        }
    }
};

} // namespace

Reiterfeld::Reiterfeld(QWidget* eltern) : QTabWidget(eltern) {
    setTabBar(new Umbruchleiste(this));
}

} // namespace forms
