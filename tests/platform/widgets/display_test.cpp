#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(Display, AWindowGetsTheKeyboardFocus)
{
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit, 60000));
    EXPECT_TRUE(edit.hasFocus());
}
