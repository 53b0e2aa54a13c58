// Every station of this program has its scale (COM1) on a silent
// pseudo-terminal of its own, so choosing "Balança" never depends on the
// serial ports of the machine or on other test programs holding them.
#include "EstacaoAcoes.h"

#include <memory>

namespace {

class BalancaMudaAmbiente : public ::testing::Environment
{
public:
    void SetUp() override { m_balanca = std::make_unique<BalancaMuda>(); }
    void TearDown() override { m_balanca.reset(); }

private:
    std::unique_ptr<BalancaMuda> m_balanca;
};

[[maybe_unused]] ::testing::Environment *const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new BalancaMudaAmbiente);

} // namespace
