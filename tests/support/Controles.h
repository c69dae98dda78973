#pragma once
// Reaching a window's controls by their names, as the window tests do.
#include <QAbstractButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zq::test {

template <typename T>
T* Enfant(QWidget& w, const char* nom) {
    T* e = w.findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(e, nullptr) << nom;
    return e;
}

inline void Clic(QWidget& w, const char* nom) { QTest::mouseClick(Enfant<QAbstractButton>(w, nom), Qt::LeftButton); }

} // namespace zq::test
