#pragma once
// The order slider of every order window: whole values from 0 to Max, small and large steps, ticks,
// and the amount the order has already booked (Tag). Its handler runs once for every value the
// player reports (drag, click on the track, keys, wheel) and never when code sets the value, the
// maximum, the enabled state or Tag, so that no order is booked twice. The step-down and booking
// arithmetic beside it is Auftragsregel.h.

#include <QSlider>
#include <cstdint>
#include <functional>

namespace forms {

class Auftragsregler : public QSlider {
    // No Q_OBJECT: the handler is a plain function, as the game's windows connect with lambdas.
public:
    explicit Auftragsregler(QWidget* eltern = nullptr);

    // The player's changes. The handler reads Value() and may set it back from code.
    void BeiÄnderung(std::function<void()> handler);

    // Set from code, silently. A value outside 0..Max shows the nearest end and never fails; a
    // maximum below the value pulls the value down without a handler run.
    void Value(int64_t wert);
    int Value() const { return value(); }
    void Max(int64_t höchst);
    int Max() const { return maximum(); }
    void SmallChange(int schritt);
    void LargeChange(int schritt);
    // The ticks asked for; a maximum that would give more than a few hundred gets wider ones.
    void TickFrequency(int abstand);
    void Enabled(bool an) { setEnabled(an); }

    // The booked amount.
    int32_t Tag() const { return tag_; }
    void Tag(int32_t gebucht) { tag_ = gebucht; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void TicksAnpassen();

    std::function<void()> handler_;
    int tickabstand_ = 0; // as asked; 0: the style's own choice from the steps
    int32_t tag_ = 0;
    bool still_ = false;  // code is setting the slider
    bool imLauf_ = false; // the handler runs
};

} // namespace forms
