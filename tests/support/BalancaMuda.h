#pragma once

#include "PortaPty.h"

#include <gtest/gtest.h>

#include <memory>

// A test program whose stations all get a silent scale on COM1: register it
// once with ::testing::AddGlobalTestEnvironment(new BalancaMudaAmbiente).
class BalancaMudaAmbiente : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_balanca = std::make_unique<BalancaMuda>();
        if (!m_balanca->aberta())
            ADD_FAILURE() << "openpty failed";
    }
    void TearDown() override { m_balanca.reset(); }

private:
    std::unique_ptr<BalancaMuda> m_balanca;
};
