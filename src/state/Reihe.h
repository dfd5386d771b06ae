#pragma once
// A fixed array with the index bounds the game declares (0..21 by Ware, 1..5 per Feind, ...).
// An index outside the bounds is a fault and throws, as the old runtime stopped with an error.
// With an index enumeration given, only that enumeration (or a plain int) indexes the array, so that
// a Rohware number can never be taken for a Ware by mistake.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

template <class T, int Von, int Bis, class Index = void> class Reihe {
    static_assert(Von <= Bis);

public:
    using Wert = T;
    using Indextyp = Index;
    static constexpr int Anfang = Von;
    static constexpr int Ende = Bis;
    static constexpr int Anzahl = Bis - Von + 1;

    T& operator[](int i) { return w_[Stelle(i)]; }
    const T& operator[](int i) const { return w_[Stelle(i)]; }
    template <class E>
    requires std::is_enum_v<E> &&(std::is_void_v<Index> || std::is_same_v<E, Index>)T& operator[](E e) {
        return (*this)[static_cast<int>(e)];
    }
    template <class E>
    requires std::is_enum_v<E> &&(std::is_void_v<Index> || std::is_same_v<E, Index>) const T&
    operator[](E e) const {
        return (*this)[static_cast<int>(e)];
    }

    // Whether the array holds this index. Some arrays are indexed by an enumeration with more members
    // than they hold (Erweiterung has no slot for the rail yard): a loop over the enumeration asks
    // first, or walks the array's own range with Indizes().
    static constexpr bool Hält(int i) { return i >= Von && i <= Bis; }
    template <class E>
    requires std::is_enum_v<E> &&
        (std::is_void_v<Index> || std::is_same_v<E, Index>)static constexpr bool Hält(E e) {
        return Hält(static_cast<int>(e));
    }
    // Every index the array holds, in order: members of the index enumeration when it has one.
    static constexpr auto Indizes() {
        using I = std::conditional_t<std::is_void_v<Index>, int, Index>;
        std::array<I, Anzahl> a{};
        for (int i = 0; i < Anzahl; ++i) a[i] = static_cast<I>(Von + i);
        return a;
    }

    void Füllen(const T& v) { w_.fill(v); }
    auto begin() { return w_.begin(); }
    auto end() { return w_.end(); }
    auto begin() const { return w_.begin(); }
    auto end() const { return w_.end(); }
    bool operator==(const Reihe&) const = default;

private:
    static size_t Stelle(int i) {
        if (i < Von || i > Bis) throw std::out_of_range("Index außerhalb des Bereichs");
        return static_cast<size_t>(i - Von);
    }
    std::array<T, Anzahl> w_{};
};
