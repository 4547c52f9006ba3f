// What every host does alike: a paste of any size is cut where no screen could
// use more, and said; a print job is told where it went.
#include "hosts/common/host_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/paste.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/test_host.h"

namespace {

std::vector<pc::Notice> notices;

class HostPolicyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    notices.clear();
    dropWaitingKeys();
    TestHooks hooks;
    hooks.noticeGiven = [](const pc::Notice& notice) { notices.push_back(notice); };
    installTestHooks(hooks);
  }
  void TearDown() override {
    dropWaitingKeys();
    installTestHooks({});
  }
  static std::size_t keysQueued() {
    std::size_t n = 0;
    while (pc::keyWaiting()) {
      pc::waitKeystroke();
      ++n;
    }
    return n;
  }
};

TEST_F(HostPolicyTest, APasteOfAnySizeIsCutAtTheLimitAndSaid) {
  const struct {
    std::size_t size;
    bool cut;
  } cases[] = {{10, false},
               {pc::pastedKeysLimit, false},
               {pc::pastedKeysLimit + 1, true},
               {2'000'000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    notices.clear();
    typePaste(std::string(c.size, '7'));
    EXPECT_EQ(keysQueued(), c.cut ? pc::pastedKeysLimit : c.size);
    ASSERT_EQ(notices.size(), c.cut ? 1u : 0u);
    if (c.cut) {
      EXPECT_EQ(notices[0].shown, "texto pegado recortado a sus primeros 65536 de " +
                                      std::to_string(c.size) + " caracteres");
      EXPECT_NE(notices[0].logged.find("of " + std::to_string(c.size)), std::string::npos);
      EXPECT_FALSE(notices[0].mustBeRead);
    }
  }
}

TEST_F(HostPolicyTest, TheCutCountsKeysNotBytes) {
  // A spreadsheet's rows end in CR LF, one Enter each: 70000 rows of "1\r\n"
  // are 140000 keys, cut to the limit.
  std::string rows;
  for (int i = 0; i < 70000; ++i) rows += "1\r\n";
  typePaste(rows);
  EXPECT_EQ(keysQueued(), pc::pastedKeysLimit);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].shown, "texto pegado recortado a sus primeros 65536 de 140000 caracteres");
}

TEST_F(HostPolicyTest, AnUnreadableClipboardIsSaid) {
  pasteUnreadable();
  EXPECT_FALSE(pc::keyWaiting());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].shown, "no se pegó nada: no se pudo leer el texto del portapapeles");
}

// Each print module problem is told in the catalogue's Spanish beside the
// screen and in the user's language (English here) on standard error: a
// message left out of the Spanish table would show English in the window.
TEST_F(HostPolicyTest, EveryPrintModuleProblemIsToldInSpanish) {
  for (pc::ModuleFile what :
       {pc::ModuleFile::missing, pc::ModuleFile::empty, pc::ModuleFile::foreign,
        pc::ModuleFile::damaged, pc::ModuleFile::unchecked, pc::ModuleFile::altered}) {
    const pc::Notice notice = printModuleNotice({what, "/lib/ajuste-print.so"});
    SCOPED_TRACE(notice.logged);
    EXPECT_EQ(notice.shown.rfind("no se puede imprimir: ", 0), 0u) << notice.shown;
    EXPECT_NE(notice.shown.find("/lib/ajuste-print.so"), std::string::npos);
    EXPECT_EQ(notice.shown.find("module"), std::string::npos) << notice.shown;
    EXPECT_EQ(notice.logged.rfind("nothing can be printed: ", 0), 0u);
  }
}

}  // namespace
