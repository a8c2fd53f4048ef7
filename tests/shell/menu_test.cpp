/*
 * Removes the data behind three windows and checks that each command then answers with exactly one
 * message and that the log stays empty.
 */
#include "core/navigation.h"
#include "shell/started_program.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using MenuTest = StartedProgram;

TEST_F(MenuTest, AWindowOverADirectoryThatTheDatabaseLacksIsRefusedWithAWord)
{
    sql("drop table styplpu");
    // F47Dov and ShowF47 both depend on this form's rows, so one deletion refuses both.
    sql("delete from sforms where shifr = 'F47'");
    const struct
    {
        Command command;
        QString message;
    } refusals[] = {{Command::LPZTypesDov, "Довідник типів ЛПЗ відсутній в БД!"},
                    {Command::F47Dov, "Форма №47 відсутня в БД!"},
                    {Command::ShowF47, "Форма №47 відсутня в БД!"}};
    for (const auto& refusal : refusals) {
        navigation().run(refusal.command);
        EXPECT_THAT(user.takeMessages(), ElementsAre(refusal.message));
    }
    EXPECT_EQ(logText(), "");
}

} // namespace
