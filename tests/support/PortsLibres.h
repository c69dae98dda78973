#pragma once
// Local UDP ports for tests that talk over 127.0.0.1.
#include <QHostAddress>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace zq::test {

// A range of local UDP ports that nobody holds right now.
inline int PlageLibre(int taille) {
    std::mt19937 tirage(std::random_device{}());
    std::uniform_int_distribution<int> base(20000, 60000);
    for (int essai = 0; essai < 200; ++essai) {
        const int premier = base(tirage);
        std::vector<std::unique_ptr<QUdpSocket>> tenus;
        bool libre = true;
        for (int p = premier; p < premier + taille && libre; ++p) {
            tenus.push_back(std::make_unique<QUdpSocket>());
            libre =
                tenus.back()->bind(QHostAddress::AnyIPv4, static_cast<quint16>(p), QAbstractSocket::DontShareAddress);
        }
        if (libre) return premier;
    }
    ADD_FAILURE() << "no free range of UDP ports";
    return 0;
}

} // namespace zq::test
