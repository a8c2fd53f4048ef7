<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uk">
<context>
    <name>FormsPane</name>
    <message>
        <source>Пусті таблиці</source>
        <translation>Пустые таблицы</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Фільтрувати таблиці</source>
        <translation>Фильтровать таблицы</translation>
    </message>
    <message>
        <source>Скасувати фільтр таблиць</source>
        <translation>Отменить фильтр таблиц</translation>
    </message>
</context>
<context>
    <name>FormsTree</name>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Неприпустиме значення: %1</source>
        <translation>Недопустимое значение: %1</translation>
    </message>
</context>
<context>
    <name>GridHeader</name>
    <message>
        <source>Фільтр: частина тексту, число або умова з =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=</source>
        <translation>Фильтр: часть текста, число или условие с =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=</translation>
    </message>
    <message>
        <source>(Всі)</source>
        <translation>(Все)</translation>
    </message>
    <message>
        <source>(Пусті)</source>
        <translation>(Пустые)</translation>
    </message>
</context>
<context>
    <name>MemTable</name>
    <message>
        <source>Поле %1 не знайдено</source>
        <translation>Поле %1 не найдено</translation>
    </message>
    <message>
        <source>Неприпустиме значення поля %1: %2</source>
        <translation>Недопустимое значение поля %1: %2</translation>
    </message>
</context>
<context>
    <name>NetworkActions</name>
    <message>
        <source>Відмінити вибір усіх</source>
        <translation>Отменить выбор всех</translation>
    </message>
    <message>
        <source>Вибрати ЛПЗ за типом</source>
        <translation>Выбрать ЛПУ по типу</translation>
    </message>
    <message>
        <source>Вибрати Підрозділи за типом</source>
        <translation>Выбрать подразделения по типу</translation>
    </message>
    <message>
        <source>Відмічено вузлів ЛПЗ</source>
        <translation>Отмечено узлов ЛПУ</translation>
    </message>
    <message>
        <source>Вибрати всі: області                        Ctrl+Shift+Spase</source>
        <translation>Выбрать все: области                        Ctrl+Shift+Space</translation>
    </message>
    <message>
        <source>                      групи</source>
        <translation>                      группы</translation>
    </message>
    <message>
        <source>                      території</source>
        <translation>                      территории</translation>
    </message>
    <message>
        <source>                      ЛПЗ</source>
        <translation>                      ЛПУ</translation>
    </message>
    <message>
        <source>                      підрозділи</source>
        <translation>                      подразделения</translation>
    </message>
    <message>
        <source>Вибрати всі підлеглі: групи             Shift+Spase</source>
        <translation>Выбрать все подчинённые: группы             Shift+Space</translation>
    </message>
    <message>
        <source>                                   території</source>
        <translation>                                   территории</translation>
    </message>
    <message>
        <source>                                   ЛПЗ</source>
        <translation>                                   ЛПУ</translation>
    </message>
    <message>
        <source>                                   підрозділи</source>
        <translation>                                   подразделения</translation>
    </message>
    <message>
        <source>Вибрати включно з підлеглими      Ctrl+Spase</source>
        <translation>Выбрать вместе с подчинёнными      Ctrl+Space</translation>
    </message>
    <message>
        <source>Відмічено вузлів в дереві ЛПЗ:</source>
        <translation>Отмечено узлов в дереве ЛПУ:</translation>
    </message>
    <message>
        <source>Область:   %1</source>
        <translation>Область:   %1</translation>
    </message>
    <message>
        <source>Група:   %1</source>
        <translation>Группа:   %1</translation>
    </message>
    <message>
        <source>Територія:   %1</source>
        <translation>Территория:   %1</translation>
    </message>
    <message>
        <source>ЛПЗ:   %1</source>
        <translation>ЛПУ:   %1</translation>
    </message>
    <message>
        <source>Підрозділ:   %1</source>
        <translation>Подразделение:   %1</translation>
    </message>
    <message>
        <source>Всього:   %1</source>
        <translation>Всего:   %1</translation>
    </message>
</context>
<context>
    <name>NetworkCombos</name>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразд.</translation>
    </message>
</context>
<context>
    <name>ProtocolPanel</name>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Автоширина</source>
        <translation>Автоширина</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Всього: </source>
        <translation>Всего: </translation>
    </message>
    <message>
        <source>Разом: </source>
        <translation>Итого: </translation>
    </message>
    <message>
        <source>Відсутня таблиця!</source>
        <translation>Таблица отсутствует!</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Присутствуют</translation>
    </message>
    <message>
        <source>Відсутні</source>
        <translation>Отсутствуют</translation>
    </message>
    <message>
        <source>Не вдається прочитати таблицю!</source>
        <translation>Не удаётся прочитать таблицу!</translation>
    </message>
    <message>
        <source>Розроблювальну таблицю сформовано </source>
        <translation>Разработочная таблица сформирована </translation>
    </message>
    <message>
        <source>Зачакайте, будь ласка.</source>
        <translation>Подождите, пожалуйста.</translation>
    </message>
    <message>
        <source>. Вираз</source>
        <translation>. Выражение</translation>
    </message>
    <message>
        <source>Таблиця %1 не має рядків у довіднику рядків.</source>
        <translation>Таблица %1 не имеет строк в справочнике строк.</translation>
    </message>
    <message>
        <source>Форма в цілому</source>
        <translation>Форма в целом</translation>
    </message>
    <message>
        <source>відсутні дані по заданих реквізитах</source>
        <translation>отсутствуют данные по заданным реквизитам</translation>
    </message>
    <message>
        <source>ПРОТОКОЛ %1 КОНТРОЛЮ ВІД %2 %3</source>
        <translation>ПРОТОКОЛ %1 КОНТРОЛЯ ОТ %2 %3</translation>
    </message>
    <message>
        <source>СПИСОК ФОРМ: </source>
        <translation>СПИСОК ФОРМ: </translation>
    </message>
    <message>
        <source>всі форми</source>
        <translation>все формы</translation>
    </message>
    <message>
        <source>Звітний рік: </source>
        <translation>Отчётный год: </translation>
    </message>
    <message>
        <source>Область: </source>
        <translation>Область: </translation>
    </message>
    <message>
        <source>Група: </source>
        <translation>Группа: </translation>
    </message>
    <message>
        <source>Територія: </source>
        <translation>Территория: </translation>
    </message>
    <message>
        <source>ЛПЗ: </source>
        <translation>ЛПУ: </translation>
    </message>
    <message>
        <source>Підрозділ: </source>
        <translation>Подразделение: </translation>
    </message>
    <message>
        <source>Розріз:       %1 - %2</source>
        <translation>Разрез:       %1 - %2</translation>
    </message>
    <message>
        <source>Коментар: %1</source>
        <translation>Комментарий: %1</translation>
    </message>
    <message>
        <source>не має помилок</source>
        <translation>не имеет ошибок</translation>
    </message>
    <message>
        <source>Загальна кількість помилок: </source>
        <translation>Общее количество ошибок: </translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. %1 контроль таблиці %2. Помилок %3</source>
        <translation>Подождите, пожалуйста. %1 контроль таблицы %2. Ошибок %3</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Рядок</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Умова</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Розрахунок (лів., пр.)</source>
        <translation>Расчёт (лев., пр.)</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Рядок </source>
        <translation>Строка </translation>
    </message>
    <message>
        <source>Рядок %1: Л-значення: %2; П-значення: %3; Різниця: %4</source>
        <translation>Строка %1: Л-значение: %2; П-значение: %3; Разница: %4</translation>
    </message>
    <message>
        <source>Умова: %1%2%3</source>
        <translation>Условие: %1%2%3</translation>
    </message>
    <message>
        <source>Рядок %1: не має помилок</source>
        <translation>Строка %1: не имеет ошибок</translation>
    </message>
    <message>
        <source>Невірний оператор: %1</source>
        <translation>Неверный оператор: %1</translation>
    </message>
    <message>
        <source>Л-частина Знак П-частина</source>
        <translation>Л-часть Знак П-часть</translation>
    </message>
    <message>
        <source>Розрахунок</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source> (для обраних форм)</source>
        <translation> (для выбранных форм)</translation>
    </message>
    <message>
        <source>гр. </source>
        <translation>гр. </translation>
    </message>
    <message>
        <source>Маш. сума</source>
        <translation>Маш. сумма</translation>
    </message>
    <message>
        <source> - знайдені помилки *******************************************</source>
        <translation> - найденные ошибки *******************************************</translation>
    </message>
    <message>
        <source>сумі</source>
        <translation>сумме</translation>
    </message>
    <message>
        <source>суми</source>
        <translation>суммы</translation>
    </message>
    <message>
        <source>Рядок %1 %2 %3 по графам</source>
        <translation>Строка %1 %2 %3 по графам</translation>
    </message>
    <message>
        <source>Рядок %1 %2 %3 рядків %4 по графам</source>
        <translation>Строка %1 %2 %3 строк %4 по графам</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Чисельник / Знаменник</source>
        <translation>Числитель / Знаменатель</translation>
    </message>
    <message>
        <source>Макс.</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Мін.</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Рез. чис.</source>
        <translation>Рез. числ.</translation>
    </message>
    <message>
        <source>Рез. знам.</source>
        <translation>Рез. знам.</translation>
    </message>
    <message>
        <source>Частка</source>
        <translation>Доля</translation>
    </message>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Типы ЛПУ</translation>
    </message>
    <message>
        <source>Типи підрозділів</source>
        <translation>Типы подразделений</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Умова %1 для всіх рядків вже існує.</source>
        <translation>Условие %1 для всех строк уже существует.</translation>
    </message>
    <message>
        <source>Умова %1 для рядків %2 вже існує.</source>
        <translation>Условие %1 для строк %2 уже существует.</translation>
    </message>
    <message>
        <source>Умова %1 для всіх граф вже існує.</source>
        <translation>Условие %1 для всех граф уже существует.</translation>
    </message>
    <message>
        <source>Умова %1 для граф %2 вже існує.</source>
        <translation>Условие %1 для граф %2 уже существует.</translation>
    </message>
    <message>
        <source>Умова %1 вже існує.</source>
        <translation>Условие %1 уже существует.</translation>
    </message>
    <message>
        <source>Така умова вже існує!</source>
        <translation>Такое условие уже существует!</translation>
    </message>
    <message>
        <source>Алгоритми контролів</source>
        <translation>Алгоритмы контролей</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка</source>
        <translation>Подождите, пожалуйста</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Перевірка синтаксису алгоритмів %1 контролю таблиці %2. Помилок %3</source>
        <translation>Подождите, пожалуйста. Проверка синтаксиса алгоритмов %1 контроля таблицы %2. Ошибок %3</translation>
    </message>
    <message>
        <source>Опис помилки</source>
        <translation>Описание ошибки</translation>
    </message>
    <message>
        <source>Протокол перевірки синтаксису %1 контролю %2 %3</source>
        <translation>Протокол проверки синтаксиса %1 контроля %2 %3</translation>
    </message>
    <message>
        <source>Перевірку перервано.</source>
        <translation>Проверка прервана.</translation>
    </message>
    <message>
        <source>Виявлено помилок: %1</source>
        <translation>Обнаружено ошибок: %1</translation>
    </message>
    <message>
        <source>Помилок не виявлено.</source>
        <translation>Ошибок не обнаружено.</translation>
    </message>
    <message>
        <source>Рядок %1 графа %2. </source>
        <translation>Строка %1 графа %2. </translation>
    </message>
    <message>
        <source> Форма %1, показник %2.</source>
        <translation> Форма %1, показатель %2.</translation>
    </message>
    <message>
        <source>Невірний оператор. Вираз %1. Позиція %2.</source>
        <translation>Неверный оператор. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>Очікується дужка &quot;]&quot;. Вираз %1. Позиція %2.</source>
        <translation>Ожидается скобка &quot;]&quot;. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>Очікується вираз для граф. Вираз %1. Позиція %2.</source>
        <translation>Ожидается выражение для граф. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>Рядок %1 не знайдено в довіднику рядків. Вираз %2. Позиція %3.</source>
        <translation>Строка %1 не найдена в справочнике строк. Выражение %2. Позиция %3.</translation>
    </message>
    <message>
        <source>Невірний вираз для таблиці. Вираз %1. Позиція %2.</source>
        <translation>Неверное выражение для таблицы. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>Таблиця %1 не створена. Вираз %2. Позиція %3.</source>
        <translation>Таблица %1 не создана. Выражение %2. Позиция %3.</translation>
    </message>
    <message>
        <source>Очікується дужка &quot;[&quot;. Вираз %1. Позиція %2.</source>
        <translation>Ожидается скобка &quot;[&quot;. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>Дисбаланс дужок. Вираз %1. Позиція %2.</source>
        <translation>Дисбаланс скобок. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>Графа P%1 відсутня в таблиці. Вираз %2. Позиція %3.</source>
        <translation>Графа P%1 отсутствует в таблице. Выражение %2. Позиция %3.</translation>
    </message>
    <message>
        <source>Невірне числове значення. Вираз %1. Позиція %2.</source>
        <translation>Неверное числовое значение. Выражение %1. Позиция %2.</translation>
    </message>
    <message>
        <source>[Попередження] </source>
        <translation>[Предупреждение] </translation>
    </message>
    <message>
        <source>[Помилка] </source>
        <translation>[Ошибка] </translation>
    </message>
    <message>
        <source>Протокол контролю</source>
        <translation>Протокол контроля</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Оп.</source>
        <translation>Оп.</translation>
    </message>
    <message>
        <source>Л-частина</source>
        <translation>Л-часть</translation>
    </message>
    <message>
        <source>П-частина</source>
        <translation>П-часть</translation>
    </message>
    <message>
        <source>Горизонтальний</source>
        <translation>Горизонтальный</translation>
    </message>
    <message>
        <source>ГОРИЗОНТАЛЬНОГО</source>
        <translation>ГОРИЗОНТАЛЬНОГО</translation>
    </message>
    <message>
        <source>Вертикальний</source>
        <translation>Вертикальный</translation>
    </message>
    <message>
        <source>ВЕРТИКАЛЬНОГО</source>
        <translation>ВЕРТИКАЛЬНОГО</translation>
    </message>
    <message>
        <source>Графи</source>
        <translation>Графы</translation>
    </message>
    <message>
        <source>Для граф</source>
        <translation>Для граф</translation>
    </message>
    <message>
        <source>Міжтабличний</source>
        <translation>Межтабличный</translation>
    </message>
    <message>
        <source>МІЖТАБЛИЧНОГО</source>
        <translation>МЕЖТАБЛИЧНОГО</translation>
    </message>
    <message>
        <source>Міжформовий</source>
        <translation>Межформенный</translation>
    </message>
    <message>
        <source>МІЖФОРМОВОГО</source>
        <translation>МЕЖФОРМЕННОГО</translation>
    </message>
    <message>
        <source>оператор</source>
        <translation>оператор</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Міжформений</source>
        <translation>Межформенный</translation>
    </message>
    <message>
        <source>Міжрічний</source>
        <translation>Межгодовой</translation>
    </message>
    <message>
        <source>МІЖРІЧНОГО</source>
        <translation>МЕЖГОДОВОГО</translation>
    </message>
    <message>
        <source>Чисельник</source>
        <translation>Числитель</translation>
    </message>
    <message>
        <source>Потрібно заповнити поле Чисельник!</source>
        <translation>Необходимо заполнить поле Числитель!</translation>
    </message>
    <message>
        <source>Знаменник</source>
        <translation>Знаменатель</translation>
    </message>
    <message>
        <source>Потрібно заповнити поле Знаменник!</source>
        <translation>Необходимо заполнить поле Знаменатель!</translation>
    </message>
    <message>
        <source>Мін. результат</source>
        <translation>Мин. результат</translation>
    </message>
    <message>
        <source>Потрібно вибрати Мін. результат!</source>
        <translation>Необходимо выбрать Мин. результат!</translation>
    </message>
    <message>
        <source>Макс. результат</source>
        <translation>Макс. результат</translation>
    </message>
    <message>
        <source>Потрібно вибрати Макс. результат!</source>
        <translation>Необходимо выбрать Макс. результат!</translation>
    </message>
    <message>
        <source>Всі рядки</source>
        <translation>Все строки</translation>
    </message>
    <message>
        <source>Для рядків</source>
        <translation>Для строк</translation>
    </message>
    <message>
        <source>Зентрав - Міжрічний контроль</source>
        <translation>Зентрав - Межгодовой контроль</translation>
    </message>
    <message>
        <source>%1 контроль</source>
        <translation>%1 контроль</translation>
    </message>
    <message>
        <source>Довідник алгоритмів %1 контролю</source>
        <translation>Справочник алгоритмов %1 контроля</translation>
    </message>
    <message>
        <source>Не вірний формат списку типів ЛПЗ!</source>
        <translation>Неверный формат списка типов ЛПУ!</translation>
    </message>
    <message>
        <source>Не вірний формат списку типів Підрозділів!</source>
        <translation>Неверный формат списка типов подразделений!</translation>
    </message>
    <message>
        <source>В списку типів ЛПЗ, є коди які відсутні в довіднику!</source>
        <translation>В списке типов ЛПУ есть коды, которые отсутствуют в справочнике!</translation>
    </message>
    <message>
        <source>В списку типів підрозділів, є коди які відсутні в довіднику!</source>
        <translation>В списке типов подразделений есть коды, которые отсутствуют в справочнике!</translation>
    </message>
    <message>
        <source>Коди: %1.</source>
        <translation>Коды: %1.</translation>
    </message>
    <message>
        <source>Продовжити все одно?</source>
        <translation>Продолжить всё равно?</translation>
    </message>
    <message>
        <source>Для всіх</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>ЛПЗ, Підрозділ</source>
        <translation>ЛПУ, подразделение</translation>
    </message>
    <message>
        <source>Область, група, територія, ЛПЗ, підрозділ</source>
        <translation>Область, группа, территория, ЛПУ, подразделение</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Разрезы</translation>
    </message>
    <message>
        <source>Таблиці, назви рядків та стовпців</source>
        <translation>Таблицы, названия строк и столбцов</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Назви рядків</source>
        <translation>Названия строк</translation>
    </message>
    <message>
        <source>Назви стовпців</source>
        <translation>Названия столбцов</translation>
    </message>
    <message>
        <source>Алгоритми розрахунку показників</source>
        <translation>Алгоритмы расчёта показателей</translation>
    </message>
    <message>
        <source>Алгоритми формування форми №47</source>
        <translation>Алгоритмы формирования формы №47</translation>
    </message>
    <message>
        <source>Перегляд та редагування таблиць</source>
        <translation>Просмотр и редактирование таблиц</translation>
    </message>
    <message>
        <source>Розрахунок показників</source>
        <translation>Расчёт показателей</translation>
    </message>
    <message>
        <source>Формування форми №47</source>
        <translation>Формирование формы №47</translation>
    </message>
    <message>
        <source>Контроль наявності інформації</source>
        <translation>Контроль наличия информации</translation>
    </message>
    <message>
        <source>Зведені таблиці</source>
        <translation>Сводные таблицы</translation>
    </message>
    <message>
        <source>Розроблювальні таблиці</source>
        <translation>Разработочные таблицы</translation>
    </message>
    <message>
        <source>Різниця зводів</source>
        <translation>Разница сводов</translation>
    </message>
    <message>
        <source>Перекодування таблиць</source>
        <translation>Перекодировка таблиц</translation>
    </message>
    <message>
        <source>Копіювання таблиць</source>
        <translation>Копирование таблиц</translation>
    </message>
    <message>
        <source>Видалення таблиць</source>
        <translation>Удаление таблиц</translation>
    </message>
    <message>
        <source>Друк списку таблиць</source>
        <translation>Печать списка таблиц</translation>
    </message>
    <message>
        <source>Зведені таблиці (попередня версія)</source>
        <translation>Сводные таблицы (предыдущая версия)</translation>
    </message>
    <message>
        <source>Звід по розрізу (попередня версія)</source>
        <translation>Свод по разрезу (предыдущая версия)</translation>
    </message>
    <message>
        <source>Резервування бази даних</source>
        <translation>Резервное копирование базы данных</translation>
    </message>
    <message>
        <source>Відновлення бази даних</source>
        <translation>Восстановление базы данных</translation>
    </message>
    <message>
        <source>Корегування бази даних</source>
        <translation>Корректировка базы данных</translation>
    </message>
    <message>
        <source>Перевірка бази даних</source>
        <translation>Проверка базы данных</translation>
    </message>
    <message>
        <source>Перекодування кодів форм/таблиць в довідниках</source>
        <translation>Перекодировка кодов форм/таблиц в справочниках</translation>
    </message>
    <message>
        <source>Видалення опису форм/таблиць в довідниках</source>
        <translation>Удаление описания форм/таблиц в справочниках</translation>
    </message>
    <message>
        <source>Створення, очистка та видалення таблиць</source>
        <translation>Создание, очистка и удаление таблиц</translation>
    </message>
    <message>
        <source>Імпорт (відновлення) таблиць</source>
        <translation>Импорт (восстановление) таблиц</translation>
    </message>
    <message>
        <source>Експорт (копіювання) таблиць</source>
        <translation>Экспорт (копирование) таблиц</translation>
    </message>
    <message>
        <source>Обробка даних в DBF-файлах (наявність, імпорт, перекодування)</source>
        <translation>Обработка данных в DBF-файлах (наличие, импорт, перекодировка)</translation>
    </message>
    <message>
        <source>Імпорт (відновлення) довідників</source>
        <translation>Импорт (восстановление) справочников</translation>
    </message>
    <message>
        <source>Експорт (копіювання) довідників</source>
        <translation>Экспорт (копирование) справочников</translation>
    </message>
    <message>
        <source>Імпорт довідників з &quot;Зентраву&quot; (DOS)</source>
        <translation>Импорт справочников из &quot;Зентрава&quot; (DOS)</translation>
    </message>
    <message>
        <source>Оновлення програми</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Оновлення довідників</source>
        <translation>Обновление справочников</translation>
    </message>
    <message>
        <source>Права користувачів</source>
        <translation>Права пользователей</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Параметри друку</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Зміни в программі</source>
        <translation>Изменения в программе</translation>
    </message>
    <message>
        <source>Посібник користувача</source>
        <translation>Руководство пользователя</translation>
    </message>
    <message>
        <source>Інструкція з встановлення та оновлення програми, довідників</source>
        <translation>Инструкция по установке и обновлению программы, справочников</translation>
    </message>
    <message>
        <source>Інструкція з встановлення мережевої версії програми</source>
        <translation>Инструкция по установке сетевой версии программы</translation>
    </message>
    <message>
        <source>Перевірити наявність нової версії програми</source>
        <translation>Проверить наличие новой версии программы</translation>
    </message>
    <message>
        <source>Перевірити наявність нової версії довідників</source>
        <translation>Проверить наличие новой версии справочников</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Звітність</source>
        <translation>Отчётность</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Вхід до системи не виконано.</source>
        <translation>Вход в систему не выполнен.</translation>
    </message>
    <message>
        <source>Даний заклад заборонено редагувати.</source>
        <translation>Данное учреждение запрещено редактировать.</translation>
    </message>
    <message>
        <source>Відсутній набір даних!</source>
        <translation>Отсутствует набор данных!</translation>
    </message>
    <message>
        <source>Не активний набір даних!</source>
        <translation>Набор данных не активен!</translation>
    </message>
    <message>
        <source>Пустий набір даних!</source>
        <translation>Пустой набор данных!</translation>
    </message>
    <message>
        <source>Кількість записів: всього %1, вибрано %2.</source>
        <translation>Количество записей: всего %1, выбрано %2.</translation>
    </message>
    <message>
        <source>Ви не маєте прав для здійснення операції!</source>
        <translation>У вас нет прав на выполнение операции!</translation>
    </message>
    <message>
        <source>Не вдається перевести БД у монопольний режим!
Можливо до неї під&apos;єднані інші користувачі.</source>
        <translation>Не удаётся перевести БД в монопольный режим!
Возможно, к ней подключены другие пользователи.</translation>
    </message>
    <message>
        <source>Список користувачів, що під&apos;єднані до БД:
</source>
        <translation>Список пользователей, подключённых к БД:
</translation>
    </message>
    <message>
        <source>Після від&apos;єднання користувачів - спробуйте ще раз.</source>
        <translation>После отключения пользователей попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Помилка при спробі з&apos;єднання з базою.</source>
        <translation>Ошибка при попытке соединения с базой.</translation>
    </message>
    <message>
        <source>Не вдалося отримати доступ до бази!
Напевно програма вже запущена, або не вірно вказано шлях до бази.</source>
        <translation>Не удалось получить доступ к базе!
Вероятно, программа уже запущена или неверно указан путь к базе.</translation>
    </message>
    <message>
        <source>Помилка при вводі імені, паролю або ролі користувача!</source>
        <translation>Ошибка при вводе имени, пароля или роли пользователя!</translation>
    </message>
    <message>
        <source>Помилка при вводі імені користувача або ролі!</source>
        <translation>Ошибка при вводе имени пользователя или роли!</translation>
    </message>
    <message>
        <source>Встановлений сервер Firebird повинен бути версії 3.0!
Версія вашого сервера відрізняється.</source>
        <translation>Установленный сервер Firebird должен быть версии 3.0!
Версия вашего сервера отличается.</translation>
    </message>
    <message>
        <source>База заблокована!
Можливо зараз на іншому комп’ютері виконується процес оновлення бази або корегування.
Якщо це не так, то увійдіть в програму під користувачем та виконайте корегування. Після цього база розблокується.</source>
        <translation>База заблокирована!
Возможно, сейчас на другом компьютере выполняется процесс обновления или корректировки базы.
Если это не так, войдите в программу под пользователем и выполните корректировку. После этого база разблокируется.</translation>
    </message>
    <message>
        <source>Невірний пароль або ім&apos;я користувача!</source>
        <translation>Неверный пароль или имя пользователя!</translation>
    </message>
    <message>
        <source>Формат графи не відповідає опису!</source>
        <translation>Формат графы не соответствует описанию!</translation>
    </message>
    <message>
        <source>Структура таблиці не відповідає опису в довіднику таблиць!
Необхідно перестворити таблицю за допомогою команди:
«Створення, очистка та видалення таблиць» в меню «Сервіс».</source>
        <translation>Структура таблицы не соответствует описанию в справочнике таблиц!
Необходимо пересоздать таблицу с помощью команды:
«Создание, очистка и удаление таблиц» в меню «Сервис».</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту!</source>
        <translation>Ошибка при выполнении запроса!</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту: </source>
        <translation>Ошибка при выполнении запроса: </translation>
    </message>
    <message>
        <source>Користувач з даним ім&apos;ям вже існує</source>
        <translation>Пользователь с таким именем уже существует</translation>
    </message>
    <message>
        <source>Неприпустиме ім&apos;я &quot;%1&quot;: дозволено лише латинські літери, цифри та знак підкреслення, першою має бути літера, і не службове слово SQL.</source>
        <translation>Недопустимое имя &quot;%1&quot;: разрешены только латинские буквы, цифры и знак подчёркивания, первой должна быть буква, и это не должно быть служебное слово SQL.</translation>
    </message>
    <message>
        <source>При виконанні програми виникла помилка: %1
з повідомленням %2</source>
        <translation>При выполнении программы возникла ошибка: %1
с сообщением %2</translation>
    </message>
    <message>
        <source>Помилка синтаксису назви графи: </source>
        <translation>Ошибка синтаксиса названия графы: </translation>
    </message>
    <message>
        <source>Назву стовпця не визначено!</source>
        <translation>Название столбца не определено!</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Підтвердження</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Файл не знайдено:
%1</source>
        <translation>Файл не найден:
%1</translation>
    </message>
    <message>
        <source>Немає програми, яка відкриває цей файл. Він знаходиться тут:
%1</source>
        <translation>Нет программы, которая открывает этот файл. Он находится здесь:
%1</translation>
    </message>
    <message>
        <source>Немає програми, яка відкриває адресу
%1</source>
        <translation>Нет программы, которая открывает адрес
%1</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>Операції з таблицями проведені без помилок і попереджень</source>
        <translation>Операции с таблицами проведены без ошибок и предупреждений</translation>
    </message>
    <message>
        <source>Операції з таблицями проведені без помилок</source>
        <translation>Операции с таблицами проведены без ошибок</translation>
    </message>
    <message>
        <source>Загальна кількість помилок: %1</source>
        <translation>Общее количество ошибок: %1</translation>
    </message>
    <message>
        <source>Операції з таблицями проведені без поперджень</source>
        <translation>Операции с таблицами проведены без предупреждений</translation>
    </message>
    <message>
        <source>Загальна кількість попереджень: %1</source>
        <translation>Общее количество предупреждений: %1</translation>
    </message>
    <message>
        <source>Протокол %1 від %2</source>
        <translation>Протокол %1 от %2</translation>
    </message>
    <message>
        <source>Виникла помилка підчас запису протоколу в файл! Подробиці: </source>
        <translation>Возникла ошибка во время записи протокола в файл! Подробности: </translation>
    </message>
    <message>
        <source>Дія (Опис)</source>
        <translation>Действие (Описание)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці (Результат)</source>
        <translation>Имя таблицы (Результат)</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Таблицю %1 зараз перестворюють на іншому робочому місці. Спробуйте пізніше.</source>
        <translation>Таблицу %1 сейчас пересоздают на другом рабочем месте. Попробуйте позже.</translation>
    </message>
    <message>
        <source>Опис таблиці %1 не дозволяє її створити: граф %2, довжина %3, знаків після коми %4.</source>
        <translation>Описание таблицы %1 не позволяет её создать: граф %2, длина %3, знаков после запятой %4.</translation>
    </message>
    <message>
        <source>Таблиці %1 немає в довіднику таблиць.</source>
        <translation>Таблицы %1 нет в справочнике таблиц.</translation>
    </message>
    <message>
        <source>У таблицю %1 весь час пишуть на іншому робочому місці.</source>
        <translation>В таблицу %1 всё время пишут на другом рабочем месте.</translation>
    </message>
    <message>
        <source>Таблицю %1 не вдається створити: у базі даних лишилися сторінки перерваного створення таблиці. Перевірте базу даних.</source>
        <translation>Таблицу %1 не удаётся создать: в базе данных остались страницы прерванного создания таблицы. Проверьте базу данных.</translation>
    </message>
    <message>
        <source>Таблиці %1 немає в базі даних.</source>
        <translation>Таблицы %1 нет в базе данных.</translation>
    </message>
    <message>
        <source>Рядки таблиці %1 збережено в базі даних окремо. Їх буде повернуто в таблицю, коли її буде відкрито наступного разу або під час наступного запуску програми.</source>
        <translation>Строки таблицы %1 сохранены в базе данных отдельно. Они будут возвращены в таблицу, когда её откроют в следующий раз или при следующем запуске программы.</translation>
    </message>
    <message>
        <source>Довідник областей</source>
        <translation>Справочник областей</translation>
    </message>
    <message>
        <source>Довідник груп</source>
        <translation>Справочник групп</translation>
    </message>
    <message>
        <source>Довідник територій</source>
        <translation>Справочник территорий</translation>
    </message>
    <message>
        <source>Довідник ЛПЗ</source>
        <translation>Справочник ЛПУ</translation>
    </message>
    <message>
        <source>Довідник підрозділів</source>
        <translation>Справочник подразделений</translation>
    </message>
    <message>
        <source>Довідник типів ЛПЗ</source>
        <translation>Справочник типов ЛПУ</translation>
    </message>
    <message>
        <source>Довідник типів підрозділів</source>
        <translation>Справочник типов подразделений</translation>
    </message>
    <message>
        <source>Довідник форм</source>
        <translation>Справочник форм</translation>
    </message>
    <message>
        <source>Довідник таблиць</source>
        <translation>Справочник таблиц</translation>
    </message>
    <message>
        <source>Довідник назв стовпців</source>
        <translation>Справочник названий столбцов</translation>
    </message>
    <message>
        <source>Розшифровка рядків</source>
        <translation>Расшифровка строк</translation>
    </message>
    <message>
        <source>Довідник розшифровки рядків</source>
        <translation>Справочник расшифровки строк</translation>
    </message>
    <message>
        <source>Довідник розрізів</source>
        <translation>Справочник разрезов</translation>
    </message>
    <message>
        <source>Алгоритми показників</source>
        <translation>Алгоритмы показателей</translation>
    </message>
    <message>
        <source>Довідник алгоритмів розрахунків показників</source>
        <translation>Справочник алгоритмов расчёта показателей</translation>
    </message>
    <message>
        <source>Вихідні форми</source>
        <translation>Выходные формы</translation>
    </message>
    <message>
        <source>Довідник опису вихідних форм</source>
        <translation>Справочник описания выходных форм</translation>
    </message>
    <message>
        <source>Горизонтальний контроль</source>
        <translation>Горизонтальный контроль</translation>
    </message>
    <message>
        <source>Довідник горизонтального контролю</source>
        <translation>Справочник горизонтального контроля</translation>
    </message>
    <message>
        <source>Вертикальний контроль</source>
        <translation>Вертикальный контроль</translation>
    </message>
    <message>
        <source>Довідник вертикального контролю</source>
        <translation>Справочник вертикального контроля</translation>
    </message>
    <message>
        <source>Міжтабличний контроль</source>
        <translation>Межтабличный контроль</translation>
    </message>
    <message>
        <source>Довідник міжтабличного контролю</source>
        <translation>Справочник межтабличного контроля</translation>
    </message>
    <message>
        <source>Міжформовий контроль</source>
        <translation>Межформенный контроль</translation>
    </message>
    <message>
        <source>Довідник міжформового контролю</source>
        <translation>Справочник межформенного контроля</translation>
    </message>
    <message>
        <source>Міжрічний контроль</source>
        <translation>Межгодовой контроль</translation>
    </message>
    <message>
        <source>Довідник міжрічного контролю</source>
        <translation>Справочник межгодового контроля</translation>
    </message>
    <message>
        <source>Алгоритми формування F47</source>
        <translation>Алгоритмы формирования F47</translation>
    </message>
    <message>
        <source>Довідник алгоритмів формування F47</source>
        <translation>Справочник алгоритмов формирования F47</translation>
    </message>
    <message>
        <source>Графа P%1 відсутня в таблиці.</source>
        <translation>Графа P%1 отсутствует в таблице.</translation>
    </message>
    <message>
        <source>Невірний код рядка: %1</source>
        <translation>Неверный код строки: %1</translation>
    </message>
    <message>
        <source>Таблиця %1 не має переліку рядків.</source>
        <translation>Таблица %1 не имеет перечня строк.</translation>
    </message>
    <message>
        <source>Перестворення таблиці %1 було перервано. Його завершено, рядки таблиці збережено.</source>
        <translation>Пересоздание таблицы %1 было прервано. Оно завершено, строки таблицы сохранены.</translation>
    </message>
    <message>
        <source>Невірний вираз: %1</source>
        <translation>Неверное выражение: %1</translation>
    </message>
    <message>
        <source>Україна</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>%1 %2 %3 р.</source>
        <translation>%1 %2 %3 г.</translation>
    </message>
    <message>
        <source>Не можливо конвертувати в число: </source>
        <translation>Невозможно преобразовать в число: </translation>
    </message>
    <message>
        <source>Невірне використання функції TextToCol! Кількість колонок не відповідає тексту.</source>
        <translation>Неверное использование функции TextToCol! Количество колонок не соответствует тексту.</translation>
    </message>
    <message>
        <source>Настройка рівня обробки інформації не відповідає базі даних!</source>
        <translation>Настройка уровня обработки информации не соответствует базе данных!</translation>
    </message>
    <message>
        <source>Завантажити настройки по замовчанню?</source>
        <translation>Загрузить настройки по умолчанию?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; не є цілим числом</source>
        <translation>&apos;%1&apos; не является целым числом</translation>
    </message>
    <message>
        <source>Гаразд</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Ні</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Перервати</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Повторити</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Пропустити</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Так для &amp;всіх</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>Неможливо знайти перший символ поля &quot;%1&quot;</source>
        <translation>Невозможно найти первый символ поля &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Шрифт дерев</source>
        <translation>Шрифт деревьев</translation>
    </message>
    <message>
        <source>Розмір шрифту: %1</source>
        <translation>Размер шрифта: %1</translation>
    </message>
    <message>
        <source>Зентрав</source>
        <translation>Зентрав</translation>
    </message>
    <message>
        <source>значення &quot;%1&quot; не вміщується в поле %2</source>
        <translation>значение &quot;%1&quot; не помещается в поле %2</translation>
    </message>
    <message>
        <source>поле %1: недопустиме значення &quot;%2&quot;</source>
        <translation>поле %1: недопустимое значение &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Помилка у виразі фільтра біля &quot;%1&quot;</source>
        <translation>Ошибка в выражении фильтра около &quot;%1&quot;</translation>
    </message>
    <message>
        <source>заголовок файлу пошкоджений</source>
        <translation>заголовок файла повреждён</translation>
    </message>
    <message>
        <source>тип поля %1 не підтримується</source>
        <translation>тип поля %1 не поддерживается</translation>
    </message>
    <message>
        <source>файл неповний: записів менше, ніж вказано в заголовку</source>
        <translation>файл неполный: записей меньше, чем указано в заголовке</translation>
    </message>
    <message>
        <source>записів більше, ніж вказано в заголовку</source>
        <translation>записей больше, чем указано в заголовке</translation>
    </message>
    <message>
        <source>запис %1 пошкоджений</source>
        <translation>запись %1 повреждена</translation>
    </message>
    <message>
        <source>ім&apos;я поля &quot;%1&quot; порожнє або повторюється</source>
        <translation>имя поля &quot;%1&quot; пустое или повторяется</translation>
    </message>
    <message>
        <source>недопустима кількість полів</source>
        <translation>недопустимое количество полей</translation>
    </message>
    <message>
        <source>файл не є таблицею dBASE</source>
        <translation>файл не является таблицей dBASE</translation>
    </message>
    <message>
        <source>файл приміток (.dbt) пошкоджений</source>
        <translation>файл примечаний (.dbt) повреждён</translation>
    </message>
    <message>
        <source>файл неповний</source>
        <translation>файл неполный</translation>
    </message>
    <message>
        <source>не вдається створити тимчасовий файл: %1</source>
        <translation>не удаётся создать временный файл: %1</translation>
    </message>
    <message>
        <source>запис %1, %2</source>
        <translation>запись %1, %2</translation>
    </message>
    <message>
        <source>немає поточного запису</source>
        <translation>нет текущей записи</translation>
    </message>
    <message>
        <source>запис не редагується</source>
        <translation>запись не редактируется</translation>
    </message>
    <message>
        <source>відсутнє поле %1</source>
        <translation>отсутствует поле %1</translation>
    </message>
    <message>
        <source>файл завеликий</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>не вдається відкрити файл приміток %1</source>
        <translation>не удаётся открыть файл примечаний %1</translation>
    </message>
    <message>
        <source>файл не знайдено</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>файл має атрибут &quot;тільки для читання&quot;</source>
        <translation>файл имеет атрибут &quot;только для чтения&quot;</translation>
    </message>
    <message>
        <source>файл використовується іншим користувачем</source>
        <translation>файл используется другим пользователем</translation>
    </message>
    <message>
        <source>Не має прав для редагування!</source>
        <translation>Нет прав на редактирование!</translation>
    </message>
    <message>
        <source>Неприпустиме значення поля %1: %2</source>
        <translation>Недопустимое значение поля %1: %2</translation>
    </message>
    <message>
        <source>Поле %1 не знайдено</source>
        <translation>Поле %1 не найдено</translation>
    </message>
    <message>
        <source>Запис із заданим кодом вже присутній в довіднику! </source>
        <translation>Запись с заданным кодом уже присутствует в справочнике! </translation>
    </message>
    <message>
        <source>Збереження не можливе!</source>
        <translation>Сохранение невозможно!</translation>
    </message>
    <message>
        <source>Запис змінено або вилучено іншим користувачем.</source>
        <translation>Запись изменена или удалена другим пользователем.</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Пустий запис.</source>
        <translation>Пустая запись.</translation>
    </message>
    <message>
        <source>&lt;Пусто&gt;</source>
        <translation>&lt;Пусто&gt;</translation>
    </message>
    <message>
        <source>Номер показника</source>
        <translation>Номер показателя</translation>
    </message>
    <message>
        <source>Множник</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Всі графи</source>
        <translation>Все графы</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>1 - Кількість ЛПЗ з ненульовими даними в таблиці алгоритму і при виконанні умови</source>
        <translation>1 - Количество ЛПУ с ненулевыми данными в таблице алгоритма и при выполнении условия</translation>
    </message>
    <message>
        <source>2 - Сума графи в таблиці алгоритму при виконанні умови і ненульовому значенні NLPU</source>
        <translation>2 - Сумма графы в таблице алгоритма при выполнении условия и ненулевом значении NLPU</translation>
    </message>
    <message>
        <source>3 - Розрахунок на основі попередньо розрахованих даних таблиці, що формується</source>
        <translation>3 - Расчёт на основе предварительно рассчитанных данных формируемой таблицы</translation>
    </message>
    <message>
        <source>4 - Сума графи в таблиці алгоритму при ненульовому значенні комірки, що задана в умові</source>
        <translation>4 - Сумма графы в таблице алгоритма при ненулевом значении ячейки, заданной в условии</translation>
    </message>
    <message>
        <source>5 - Кількість ЛПЗ з нульовими даними в таблиці алгоритму і при виконанні умови</source>
        <translation>5 - Количество ЛПУ с нулевыми данными в таблице алгоритма и при выполнении условия</translation>
    </message>
    <message>
        <source>6 - Сума графи в таблиці алгоритму при виконанні умови і при нульовому значенні NLPU</source>
        <translation>6 - Сумма графы в таблице алгоритма при выполнении условия и при нулевом значении NLPU</translation>
    </message>
    <message>
        <source>7 - Сума графи в таблиці алгоритму при нульовому значенні комірки, що задана в умові</source>
        <translation>7 - Сумма графы в таблице алгоритма при нулевом значении ячейки, заданной в условии</translation>
    </message>
    <message>
        <source>Помилка при запиті!
Код помилки: %1
%2</source>
        <translation>Ошибка при запросе!
Код ошибки: %1
%2</translation>
    </message>
    <message>
        <source>Код ЛПЗ повинен складатися з 3 і більше цифр, де перші (праві) 2 цифри це код ЛПЗ для заданого типу ЛПЗ; інші (ліві) цифри це код типу ЛПЗ.<byte value="xd"/>
Наприклад ЛПЗ з кодом 10512 це ЦРЛ у якої код 12.</source>
        <translation>Код ЛПУ должен состоять из 3 и более цифр, где первые (правые) 2 цифры — это код ЛПУ для заданного типа ЛПУ; остальные (левые) цифры — это код типа ЛПУ.<byte value="xd"/>
Например, ЛПУ с кодом 10512 — это ЦРБ, у которой код 12.</translation>
    </message>
    <message>
        <source>Тип ЛПЗ: %1; номер: %2</source>
        <translation>Тип ЛПУ: %1; номер: %2</translation>
    </message>
    <message>
        <source>Обл. код</source>
        <translation>Обл. код</translation>
    </message>
    <message>
        <source>Обл. назва</source>
        <translation>Обл. название</translation>
    </message>
    <message>
        <source>Гр. код</source>
        <translation>Гр. код</translation>
    </message>
    <message>
        <source>Гр. назва</source>
        <translation>Гр. название</translation>
    </message>
    <message>
        <source>Тер. код</source>
        <translation>Тер. код</translation>
    </message>
    <message>
        <source>Тер. назва</source>
        <translation>Тер. название</translation>
    </message>
    <message>
        <source>ЛПЗ код</source>
        <translation>ЛПУ код</translation>
    </message>
    <message>
        <source>ЛПЗ назва</source>
        <translation>ЛПУ название</translation>
    </message>
    <message>
        <source>ЛПЗ повна назва</source>
        <translation>ЛПУ полное название</translation>
    </message>
    <message>
        <source>ЄДРПОУ</source>
        <translation>ЕГРПОУ</translation>
    </message>
    <message>
        <source>Первинний</source>
        <translation>Первичный</translation>
    </message>
    <message>
        <source>Вторинний</source>
        <translation>Вторичный</translation>
    </message>
    <message>
        <source>Третинний</source>
        <translation>Третичный</translation>
    </message>
    <message>
        <source>Підр. код</source>
        <translation>Подр. код</translation>
    </message>
    <message>
        <source>Підр. назва</source>
        <translation>Подр. название</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Довідник областей, груп, територій, ЛПЗ, підрозділів</source>
        <translation>Справочник областей, групп, территорий, ЛПУ, подразделений</translation>
    </message>
    <message>
        <source>Довідник областей, груп, територій, ЛПЗ</source>
        <translation>Справочник областей, групп, территорий, ЛПУ</translation>
    </message>
    <message>
        <source>Потрібно ввести код області!</source>
        <translation>Необходимо ввести код области!</translation>
    </message>
    <message>
        <source>Код області повинен бути більше нуля!</source>
        <translation>Код области должен быть больше нуля!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву області!</source>
        <translation>Необходимо ввести название области!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п області!</source>
        <translation>Необходимо ввести № п/п области!</translation>
    </message>
    <message>
        <source>Потрібно ввести код групи!</source>
        <translation>Необходимо ввести код группы!</translation>
    </message>
    <message>
        <source>Код групи повинен бути більше нуля!</source>
        <translation>Код группы должен быть больше нуля!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву групи!</source>
        <translation>Необходимо ввести название группы!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п групи!</source>
        <translation>Необходимо ввести № п/п группы!</translation>
    </message>
    <message>
        <source>Потрібно ввести код території!</source>
        <translation>Необходимо ввести код территории!</translation>
    </message>
    <message>
        <source>Код території повинен бути більше нуля!</source>
        <translation>Код территории должен быть больше нуля!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву території!</source>
        <translation>Необходимо ввести название территории!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п території!</source>
        <translation>Необходимо ввести № п/п территории!</translation>
    </message>
    <message>
        <source>Потрібно ввести код ЛПЗ!</source>
        <translation>Необходимо ввести код ЛПУ!</translation>
    </message>
    <message>
        <source>Код ЛПЗ повинен бути більше нуля!</source>
        <translation>Код ЛПУ должен быть больше нуля!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву ЛПЗ!</source>
        <translation>Необходимо ввести название ЛПУ!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п ЛПЗ!</source>
        <translation>Необходимо ввести № п/п ЛПУ!</translation>
    </message>
    <message>
        <source>Потрібно ввести код підрозділа!</source>
        <translation>Необходимо ввести код подразделения!</translation>
    </message>
    <message>
        <source>Код підрозділа повинен бути більше нуля!</source>
        <translation>Код подразделения должен быть больше нуля!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву підрозділа!</source>
        <translation>Необходимо ввести название подразделения!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п підрозділа!</source>
        <translation>Необходимо ввести № п/п подразделения!</translation>
    </message>
    <message>
        <source>Код ЛПЗ не відповідає вказаному типу ЛПЗ!</source>
        <translation>Код ЛПУ не соответствует указанному типу ЛПУ!</translation>
    </message>
    <message>
        <source>Поле &quot;Код ЄДРПОУ&quot; повинно мати 8-10 цифр!</source>
        <translation>Поле &quot;Код ЕГРПОУ&quot; должно содержать 8-10 цифр!</translation>
    </message>
    <message>
        <source>Тип ЛПЗ</source>
        <translation>Тип ЛПУ</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>Код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Даний код типу ЛПЗ відсутній в довіднику!</source>
        <translation>Данный код типа ЛПУ отсутствует в справочнике!</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Потрібно ввести код типу ЛПЗ!</source>
        <translation>Необходимо ввести код типа ЛПУ!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву типу ЛПЗ!</source>
        <translation>Необходимо ввести название типа ЛПУ!</translation>
    </message>
    <message>
        <source>Довідник типу підрозділа</source>
        <translation>Справочник типов подразделений</translation>
    </message>
    <message>
        <source>Потрібно ввести код типу підрозділа!</source>
        <translation>Необходимо ввести код типа подразделения!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву типу підрозділа!</source>
        <translation>Необходимо ввести название типа подразделения!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити область!</source>
        <translation>Сначала необходимо создать область!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити групу!</source>
        <translation>Сначала необходимо создать группу!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити територію!</source>
        <translation>Сначала необходимо создать территорию!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити ЛПЗ!</source>
        <translation>Сначала необходимо создать ЛПУ!</translation>
    </message>
    <message>
        <source>Спочатку необхідно видалити підлеглі вузли!</source>
        <translation>Сначала необходимо удалить подчинённые узлы!</translation>
    </message>
    <message>
        <source>Цей тип, використовується в довіднику підрозділів!</source>
        <translation>Этот тип используется в справочнике подразделений!</translation>
    </message>
    <message>
        <source>Перестворення таблиці %1 не завершено: її рядки чекають, щоб їх повернули в таблицю.</source>
        <translation>Пересоздание таблицы %1 не завершено: её строки ожидают возвращения в таблицу.</translation>
    </message>
    <message>
        <source>Структура таблиці в базі не відповідає опису в довіднику таблиць!</source>
        <translation>Структура таблицы в базе не соответствует описанию в справочнике таблиц!</translation>
    </message>
    <message>
        <source>Формат графи таблиці в базі не відповідає опису в довіднику таблиць!</source>
        <translation>Формат графы таблицы в базе не соответствует описанию в справочнике таблиц!</translation>
    </message>
    <message>
        <source>довідник таблиць (STABLES)</source>
        <translation>справочник таблиц (STABLES)</translation>
    </message>
    <message>
        <source>довідник розрізів (SPRAZ)</source>
        <translation>справочник разрезов (SPRAZ)</translation>
    </message>
    <message>
        <source>Неможливо видалити або змінити код форми %1!<byte value="xd"/>
<byte value="xd"/>
В довідниках присутні рядки, які залежать від даної форми.<byte value="xd"/>
<byte value="xd"/>
Довідники: %2</source>
        <translation>Невозможно удалить или изменить код формы %1!<byte value="xd"/>
<byte value="xd"/>
В справочниках присутствуют строки, которые зависят от данной формы.<byte value="xd"/>
<byte value="xd"/>
Справочники: %2</translation>
    </message>
    <message>
        <source>довідник назв стовпців (SCOL)</source>
        <translation>справочник названий столбцов (SCOL)</translation>
    </message>
    <message>
        <source>довідник рядків (SRAS)</source>
        <translation>справочник строк (SRAS)</translation>
    </message>
    <message>
        <source>Неможливо видалити або змінити код таблиці %1!<byte value="xd"/>
<byte value="xd"/>
В довідниках присутні рядки, які залежать від даної таблиці.<byte value="xd"/>
<byte value="xd"/>
Довідники: %2</source>
        <translation>Невозможно удалить или изменить код таблицы %1!<byte value="xd"/>
<byte value="xd"/>
В справочниках присутствуют строки, которые зависят от данной таблицы.<byte value="xd"/>
<byte value="xd"/>
Справочники: %2</translation>
    </message>
    <message>
        <source>Потрібно ввести код форми!</source>
        <translation>Необходимо ввести код формы!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву форми!</source>
        <translation>Необходимо ввести название формы!</translation>
    </message>
    <message>
        <source>Потрібно вибрати форму!</source>
        <translation>Необходимо выбрать форму!</translation>
    </message>
    <message>
        <source>Потрібно ввести код розрізу!</source>
        <translation>Необходимо ввести код разреза!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву розрізу!</source>
        <translation>Необходимо ввести название разреза!</translation>
    </message>
    <message>
        <source>Код форми</source>
        <translation>Код формы</translation>
    </message>
    <message>
        <source>Код розрізу</source>
        <translation>Код разреза</translation>
    </message>
    <message>
        <source>Назва розрізу</source>
        <translation>Название разреза</translation>
    </message>
    <message>
        <source>Таблиця не знайдена в довіднику таблиць!</source>
        <translation>Таблица не найдена в справочнике таблиц!</translation>
    </message>
    <message>
        <source>Всі рядки.</source>
        <translation>Все строки.</translation>
    </message>
    <message>
        <source>Стовпець не знайдено в довіднику стовпців!</source>
        <translation>Столбец не найден в справочнике столбцов!</translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Номер стовпця</source>
        <translation>Номер столбца</translation>
    </message>
    <message>
        <source>Назва стовпця</source>
        <translation>Название столбца</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Обробка таблиці </source>
        <translation>Подождите, пожалуйста. Обработка таблицы </translation>
    </message>
    <message>
        <source>Заповніть поле &quot;%1&quot;!</source>
        <translation>Заполните поле &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Такий запис вже існує.</source>
        <translation>Такая запись уже существует.</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Розш.табл.</source>
        <translation>Расш.табл.</translation>
    </message>
    <message>
        <source>Розш.рядок</source>
        <translation>Расш.строка</translation>
    </message>
    <message>
        <source>Довідник макетів</source>
        <translation>Справочник макетов</translation>
    </message>
    <message>
        <source>№ показника</source>
        <translation>№ показателя</translation>
    </message>
    <message>
        <source>Довідник показників</source>
        <translation>Справочник показателей</translation>
    </message>
    <message>
        <source>Максимальна кількість стовпців для даної таблиці не може перевищувати: </source>
        <translation>Максимальное количество столбцов для данной таблицы не может превышать: </translation>
    </message>
    <message>
        <source>Для рядка &quot;%1&quot; таблиці &quot;%2&quot; назва вже існує.</source>
        <translation>Для строки &quot;%1&quot; таблицы &quot;%2&quot; название уже существует.</translation>
    </message>
    <message>
        <source>Довідник назв рядків</source>
        <translation>Справочник названий строк</translation>
    </message>
    <message>
        <source>№ стовпця</source>
        <translation>№ столбца</translation>
    </message>
    <message>
        <source>Ширина|дисплей</source>
        <translation>Ширина|дисплей</translation>
    </message>
    <message>
        <source>Ширина|друк</source>
        <translation>Ширина|печать</translation>
    </message>
    <message>
        <source>К-ть дес. знаків для друку</source>
        <translation>Кол-во дес. знаков для печати</translation>
    </message>
    <message>
        <source>Для стовпця &quot;%1&quot; назва вже існує.</source>
        <translation>Для столбца &quot;%1&quot; название уже существует.</translation>
    </message>
    <message>
        <source>Таблиця з таким шифром вже існує.</source>
        <translation>Таблица с таким шифром уже существует.</translation>
    </message>
    <message>
        <source>Необхідно вибрати форму для таблиці!</source>
        <translation>Необходимо выбрать форму для таблицы!</translation>
    </message>
    <message>
        <source>Невірно задано значення коду таблиці!</source>
        <translation>Неверно задано значение кода таблицы!</translation>
    </message>
    <message>
        <source>Не вказана назва таблиці!</source>
        <translation>Не указано название таблицы!</translation>
    </message>
    <message>
        <source>Не вказана кількість рядків таблиці!</source>
        <translation>Не указано количество строк таблицы!</translation>
    </message>
    <message>
        <source>Не вказана кількість граф таблиці!</source>
        <translation>Не указано количество граф таблицы!</translation>
    </message>
    <message>
        <source>Не вказана довжина графи таблиці!</source>
        <translation>Не указана длина графы таблицы!</translation>
    </message>
    <message>
        <source>Не вказана кількість десяткових знаків графи!</source>
        <translation>Не указано количество десятичных знаков графы!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;№ п/п&quot; розшифровки рядків для дисплея!</source>
        <translation>Не указана ширина столбца &quot;№ п/п&quot; расшифровки строк для дисплея!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;Найменування&quot; розшифровки рядків для дисплея!</source>
        <translation>Не указана ширина столбца &quot;Наименование&quot; расшифровки строк для дисплея!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;№ п/п&quot; розшифровки рядків для друку!</source>
        <translation>Не указана ширина столбца &quot;№ п/п&quot; расшифровки строк для печати!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;Найменування&quot; розшифровки рядків для друку!</source>
        <translation>Не указана ширина столбца &quot;Наименование&quot; расшифровки строк для печати!</translation>
    </message>
    <message>
        <source>верхнього</source>
        <translation>верхнего</translation>
    </message>
    <message>
        <source>нижнього</source>
        <translation>нижнего</translation>
    </message>
    <message>
        <source>лівого</source>
        <translation>левого</translation>
    </message>
    <message>
        <source>правого</source>
        <translation>правого</translation>
    </message>
    <message>
        <source>Невірно задано значення %1 поля!</source>
        <translation>Неверно задано значение %1 поля!</translation>
    </message>
    <message>
        <source>Не вказано назва шрифту!</source>
        <translation>Не указано название шрифта!</translation>
    </message>
    <message>
        <source>Не вказано значення розміру шрифту!</source>
        <translation>Не указано значение размера шрифта!</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Структура|К-ть рядків</source>
        <translation>Структура|Кол-во строк</translation>
    </message>
    <message>
        <source>Структура|К-ть граф</source>
        <translation>Структура|Кол-во граф</translation>
    </message>
    <message>
        <source>Структура|Довжина графи</source>
        <translation>Структура|Длина графы</translation>
    </message>
    <message>
        <source>Структура|К-ть десят. знаків</source>
        <translation>Структура|Кол-во десят. знаков</translation>
    </message>
    <message>
        <source>Код розшифровки граф</source>
        <translation>Код расшифровки граф</translation>
    </message>
    <message>
        <source>Код розшифровки рядків</source>
        <translation>Код расшифровки строк</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|дисплей|№ п/п</source>
        <translation>Ширина столбцов расшифровки строк|дисплей|№ п/п</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|дисплей|Найменування</source>
        <translation>Ширина столбцов расшифровки строк|дисплей|Наименование</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|друк|№ п/п</source>
        <translation>Ширина столбцов расшифровки строк|печать|№ п/п</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|друк|Найменування</source>
        <translation>Ширина столбцов расшифровки строк|печать|Наименование</translation>
    </message>
    <message>
        <source>Довжина розшифровки рядку 2</source>
        <translation>Длина расшифровки строки 2</translation>
    </message>
    <message>
        <source>К-ть граф листа 1</source>
        <translation>Кол-во граф листа 1</translation>
    </message>
    <message>
        <source>К-ть граф листа 2</source>
        <translation>Кол-во граф листа 2</translation>
    </message>
    <message>
        <source>К-ть граф листа 3</source>
        <translation>Кол-во граф листа 3</translation>
    </message>
    <message>
        <source>Ознака|Перекодування</source>
        <translation>Признак|Перекодировки</translation>
    </message>
    <message>
        <source>Ознака|Розрахунку всіх граф</source>
        <translation>Признак|Расчёта всех граф</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Поля|Верхнє</source>
        <translation>Поля|Верхнее</translation>
    </message>
    <message>
        <source>Поля|Нижнє</source>
        <translation>Поля|Нижнее</translation>
    </message>
    <message>
        <source>Поля|Ліве</source>
        <translation>Поля|Левое</translation>
    </message>
    <message>
        <source>Поля|Праве</source>
        <translation>Поля|Правое</translation>
    </message>
    <message>
        <source>Шрифт|Назва</source>
        <translation>Шрифт|Название</translation>
    </message>
    <message>
        <source>Шрифт|Розмір</source>
        <translation>Шрифт|Размер</translation>
    </message>
    <message>
        <source>Не вдалось вилучити таблицю %1!<byte value="xd"/>
%2</source>
        <translation>Не удалось удалить таблицу %1!<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Перестворити таблицю?</source>
        <translation>Пересоздать таблицу?</translation>
    </message>
    <message>
        <source>Не вдалось перестворити таблицю!<byte value="xd"/>
Можливо вона відкрита у режимі перегляд та редагування.<byte value="xd"/>
Для перестворення таблиці, скористайтися режимом Створення, очистка та видалення таблиць, в меню Сервіс.<byte value="xd"/>
Або ще раз зберегти даний запис при закритому режимі перегляд та редагуваня.</source>
        <translation>Не удалось пересоздать таблицу!<byte value="xd"/>
Возможно, она открыта в режиме просмотра и редактирования.<byte value="xd"/>
Для пересоздания таблицы воспользуйтесь режимом «Создание, очистка и удаление таблиц» в меню «Сервис».<byte value="xd"/>
Или ещё раз сохраните данную запись при закрытом режиме просмотра и редактирования.</translation>
    </message>
    <message>
        <source>У таблиці присутні дані!<byte value="xd"/>
Разом з цим записом буде вилучено відповідні дані з бази!<byte value="xd"/>
Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>В таблице присутствуют данные!<byte value="xd"/>
Вместе с этой записью будут удалены соответствующие данные из базы!<byte value="xd"/>
Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Оберіть тип контролю!</source>
        <translation>Выберите тип контроля!</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Не выбрано ни одной таблицы!</translation>
    </message>
    <message>
        <source>Не вибрано жодного ЛПЗ</source>
        <translation>Не выбрано ни одного ЛПУ</translation>
    </message>
    <message>
        <source>Для форми &quot;%1&quot; не обрано жодного розрізу!</source>
        <translation>Для формы &quot;%1&quot; не выбрано ни одного разреза!</translation>
    </message>
    <message>
        <source>Скасовано користувачем</source>
        <translation>Отменено пользователем</translation>
    </message>
    <message>
        <source>Тривалість: </source>
        <translation>Длительность: </translation>
    </message>
    <message>
        <source>Число завелике для цієї графи: %1</source>
        <translation>Число слишком велико для этой графы: %1</translation>
    </message>
    <message>
        <source>Графа %1 відсутня в таблиці.</source>
        <translation>Графа %1 отсутствует в таблице.</translation>
    </message>
    <message>
        <source>Роз. код</source>
        <translation>Раз. код</translation>
    </message>
    <message>
        <source>Незбережені зміни таблиці скасовано.</source>
        <translation>Несохранённые изменения таблицы отменены.</translation>
    </message>
    <message>
        <source>Число завелике для цієї графи.</source>
        <translation>Число слишком велико для этой графы.</translation>
    </message>
    <message>
        <source>Цей рядок зараз змінює інший користувач.</source>
        <translation>Эту строку сейчас изменяет другой пользователь.</translation>
    </message>
    <message>
        <source>Інший користувач щойно заповнив ті самі рядки.</source>
        <translation>Другой пользователь только что заполнил те же строки.</translation>
    </message>
    <message>
        <source>Число в рядку %1, графі %2 не збережено; інші незбережені зміни залишилися.</source>
        <translation>Число в строке %1, графе %2 не сохранено; остальные несохранённые изменения остались.</translation>
    </message>
    <message>
        <source>Вибрати...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Помилка при створенні контексту OpenGL!</source>
        <translation>Ошибка при создании контекста OpenGL!</translation>
    </message>
    <message>
        <source>Таблиця, що %1:</source>
        <translation>Таблица, которая %1:</translation>
    </message>
    <message>
        <source>Рядок, що %1:</source>
        <translation>Строка, которая %1:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; вже містить записи, ключові реквізити яких,
співпадають з даними, що %3!</source>
        <translation>%1 &quot;%2&quot; уже содержит записи, ключевые реквизиты которых
совпадают с данными, которые %3!</translation>
    </message>
    <message>
        <source>Замінити існуючі записи даними, що %1?</source>
        <translation>Заменить существующие записи данными, которые %1?</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>експортується</source>
        <translation>экспортируется</translation>
    </message>
    <message>
        <source>експортуються</source>
        <translation>экспортируются</translation>
    </message>
    <message>
        <source>імпортується</source>
        <translation>импортируется</translation>
    </message>
    <message>
        <source>імпортуються</source>
        <translation>импортируются</translation>
    </message>
    <message>
        <source>Не вдається визначити шлях файла імпорту!</source>
        <translation>Не удаётся определить путь файла импорта!</translation>
    </message>
    <message>
        <source>Поточна дата: %1 Поточний час: %2</source>
        <translation>Текущая дата: %1 Текущее время: %2</translation>
    </message>
    <message>
        <source>%1 Поточний час: %2</source>
        <translation>%1 Текущее время: %2</translation>
    </message>
    <message>
        <source>Поточна дата: %1 Поточній час: %2</source>
        <translation>Текущая дата: %1 Текущее время: %2</translation>
    </message>
    <message>
        <source>%1 Поточній час: %2</source>
        <translation>%1 Текущее время: %2</translation>
    </message>
    <message>
        <source>Запис протоколу в файл...</source>
        <translation>Запись протокола в файл...</translation>
    </message>
    <message>
        <source>Процес завершено.</source>
        <translation>Процесс завершён.</translation>
    </message>
    <message>
        <source>%1 (Подробиці: %2)</source>
        <translation>%1 (Подробности: %2)</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не є цілим числом</source>
        <translation>&quot;%1&quot; не является целым числом</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Таблиця відсутня в DBF</source>
        <translation>Таблица отсутствует в DBF</translation>
    </message>
    <message>
        <source>Таблиця відсутня в XLS</source>
        <translation>Таблица отсутствует в XLS</translation>
    </message>
    <message>
        <source>Помилка при відкритті: </source>
        <translation>Ошибка при открытии: </translation>
    </message>
    <message>
        <source>Не правильна структура : </source>
        <translation>Неправильная структура : </translation>
    </message>
    <message>
        <source>%1: поле %2 не є числовим</source>
        <translation>%1: поле %2 не является числовым</translation>
    </message>
    <message>
        <source>%1: запис %2, поле %3: недопустимий код %4</source>
        <translation>%1: запись %2, поле %3: недопустимый код %4</translation>
    </message>
    <message>
        <source>%1: код %2 не вміщується в поле %3</source>
        <translation>%1: код %2 не помещается в поле %3</translation>
    </message>
    <message>
        <source>Таблиця: %1</source>
        <translation>Таблица: %1</translation>
    </message>
    <message>
        <source>Помилка: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Всі</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>%1: код %2 не є цілим числом</source>
        <translation>%1: код %2 не является целым числом</translation>
    </message>
    <message>
        <source>Код відсутній в довіднику</source>
        <translation>Код отсутствует в справочнике</translation>
    </message>
    <message>
        <source>Форма відсутня в довіднику</source>
        <translation>Форма отсутствует в справочнике</translation>
    </message>
    <message>
        <source> - Знайдено розходжень - %1</source>
        <translation> - Найдено расхождений - %1</translation>
    </message>
    <message>
        <source>Джерело</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>1. dbf файл</source>
        <translation>1. dbf-файл</translation>
    </message>
    <message>
        <source>2. База</source>
        <translation>2. База</translation>
    </message>
    <message>
        <source>Файл: %1; Рік: %2; Розріз: %3; Область: %4; Група: %5; Територія: %6; ЛПЗ: %7; Підрозділ: %8. Видалено %9 записів.</source>
        <translation>Файл: %1; Год: %2; Разрез: %3; Область: %4; Группа: %5; Территория: %6; ЛПУ: %7; Подразделение: %8. Удалено записей: %9.</translation>
    </message>
    <message>
        <source>Файл: %1; Рік: %2; Розріз: %3; Область: %4; Група: %5; Територія: %6; ЛПЗ: %7. Видалено %8 записів.</source>
        <translation>Файл: %1; Год: %2; Разрез: %3; Область: %4; Группа: %5; Территория: %6; ЛПУ: %7. Удалено записей: %8.</translation>
    </message>
    <message>
        <source>Початок видалення таблиць.</source>
        <translation>Начало удаления таблиц.</translation>
    </message>
    <message>
        <source>Поточна дата: %1. Поточний час: %2</source>
        <translation>Текущая дата: %1. Текущее время: %2</translation>
    </message>
    <message>
        <source>Відсутні відмічені таблиці.</source>
        <translation>Отсутствуют отмеченные таблицы.</translation>
    </message>
    <message>
        <source>Видалення таблиць виконано.</source>
        <translation>Удаление таблиц выполнено.</translation>
    </message>
    <message>
        <source>Не знайдено повної назви файлу у дереві форм/показників : </source>
        <translation>Не найдено полное имя файла в дереве форм/показателей : </translation>
    </message>
    <message>
        <source>Помилка видалення записів з : </source>
        <translation>Ошибка удаления записей из : </translation>
    </message>
    <message>
        <source>Видалення таблиць скасовано.</source>
        <translation>Удаление таблиц отменено.</translation>
    </message>
    <message>
        <source>Год: %1; Розріз: %2; Обл.: %3; Гр.: %4; Тер.: %5; ЛПЗ: %6; Подр.: %7</source>
        <translation>Год: %1; Разрез: %2; Обл.: %3; Гр.: %4; Тер.: %5; ЛПУ: %6; Подр.: %7</translation>
    </message>
    <message>
        <source>Імпорт відмінено!</source>
        <translation>Импорт отменён!</translation>
    </message>
    <message>
        <source>Імпорт таблиці: </source>
        <translation>Импорт таблицы: </translation>
    </message>
    <message>
        <source>Помилка пошуку рядка у : </source>
        <translation>Ошибка поиска строки в : </translation>
    </message>
    <message>
        <source>Таблиця %1 відсутня в базі!</source>
        <translation>Таблица %1 отсутствует в базе!</translation>
    </message>
    <message>
        <source>Структури файлу %1 та таблиці %2не співпадають!</source>
        <translation>Структуры файла %1 и таблицы %2 не совпадают!</translation>
    </message>
    <message>
        <source>Таблиця вже містить деякі з даних!</source>
        <translation>Таблица уже содержит некоторые из данных!</translation>
    </message>
    <message>
        <source>У файлі: %1, знайдено рядки з однаковими ключами!</source>
        <translation>В файле %1 найдены строки с одинаковыми ключами!</translation>
    </message>
    <message>
        <source>Помилка при додаванні запису в : </source>
        <translation>Ошибка при добавлении записи в : </translation>
    </message>
    <message>
        <source>Імпортовано з файлу %1 у таблицю %2: %3 рядків.</source>
        <translation>Импортировано из файла %1 в таблицу %2: строк %3.</translation>
    </message>
    <message>
        <source>Початок формування звіту імпорту таблиць.</source>
        <translation>Начало формирования отчёта импорта таблиц.</translation>
    </message>
    <message>
        <source>Файли з яких буде імпортовано відмічені таблиці</source>
        <translation>Файлы, из которых будут импортированы отмеченные таблицы</translation>
    </message>
    <message>
        <source>У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!</source>
        <translation>В отмеченных для импорта таблицах есть реквизиты, отсутствующие в справочниках!</translation>
    </message>
    <message>
        <source>Помилка імпорту</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Формування звіту виконано.</source>
        <translation>Формирование отчёта выполнено.</translation>
    </message>
    <message>
        <source>Рік: %1; Розріз: %2; Область: %3; Група: %4; Територія: %5; ЛПЗ: %6; Підрозділ: %7.</source>
        <translation>Год: %1; Разрез: %2; Область: %3; Группа: %4; Территория: %5; ЛПУ: %6; Подразделение: %7.</translation>
    </message>
    <message>
        <source>Рік: %1; Розріз: %2; Область: %3; Група: %4; Територія: %5; ЛПЗ: %6.</source>
        <translation>Год: %1; Разрез: %2; Область: %3; Группа: %4; Территория: %5; ЛПУ: %6.</translation>
    </message>
    <message>
        <source>Звіт з перекодування реквізитів в dbf файлах.</source>
        <translation>Отчёт о перекодировке реквизитов в dbf-файлах.</translation>
    </message>
    <message>
        <source>Дата: %1 Час: %2</source>
        <translation>Дата: %1 Время: %2</translation>
    </message>
    <message>
        <source>Не знайдено розріз!</source>
        <translation>Разрез не найден!</translation>
    </message>
    <message>
        <source>Перекодування файлу %1 - пропущено.</source>
        <translation>Перекодировка файла %1 пропущена.</translation>
    </message>
    <message>
        <source>Процедуру перекодування - відмінено.</source>
        <translation>Процедура перекодировки отменена.</translation>
    </message>
    <message>
        <source>Помилка при роботі з ДБФ файлом!</source>
        <translation>Ошибка при работе с DBF-файлом!</translation>
    </message>
    <message>
        <source>Файл %1 залишено без змін.</source>
        <translation>Файл %1 оставлен без изменений.</translation>
    </message>
    <message>
        <source>У файлі %1 перекодовано записів: %2</source>
        <translation>В файле %1 перекодировано записей: %2</translation>
    </message>
    <message>
        <source>Формування звіту виконано. Час: %1</source>
        <translation>Формирование отчёта выполнено. Время: %1</translation>
    </message>
    <message>
        <source>Відсутні дані.</source>
        <translation>Данные отсутствуют.</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати дані таблиці!</source>
        <translation>Ошибка: Не удаётся получить данные таблицы!</translation>
    </message>
    <message>
        <source>Помилка: Виникла помилка підчас збереження даних в файл!</source>
        <translation>Ошибка: Возникла ошибка во время сохранения данных в файл!</translation>
    </message>
    <message>
        <source>Експорт пропущено.</source>
        <translation>Экспорт пропущен.</translation>
    </message>
    <message>
        <source>Експортовано з помилками.</source>
        <translation>Экспортировано с ошибками.</translation>
    </message>
    <message>
        <source>Експортовано.</source>
        <translation>Экспортировано.</translation>
    </message>
    <message>
        <source>Помилка: рядок %1 - код рядка не є цілим числом, рядок не експортовано.</source>
        <translation>Ошибка: строка %1 - код строки не является целым числом, строка не экспортирована.</translation>
    </message>
    <message>
        <source>Помилка: рядок %1, стовп. %2 - число перевищує максимальне для таблиці значення.</source>
        <translation>Ошибка: строка %1, столб. %2 - число превышает максимальное для таблицы значение.</translation>
    </message>
    <message>
        <source>Таблиця &quot;%1&quot;, що імпортується, містить дублікати рядків!</source>
        <translation>Импортируемая таблица &quot;%1&quot; содержит дубликаты строк!</translation>
    </message>
    <message>
        <source>&quot;Так&quot; - видалити дублікати рядків і продовжити імпорт.
&quot;Пропустити&quot; - пропустити імпорт даної таблиці.</source>
        <translation>&quot;Да&quot; - удалить дубликаты строк и продолжить импорт.
&quot;Пропустить&quot; - пропустить импорт данной таблицы.</translation>
    </message>
    <message>
        <source>Видалити дублікати рядків?</source>
        <translation>Удалить дубликаты строк?</translation>
    </message>
    <message>
        <source>Імпорт таблиці не виконаний. Не вдається перевірити унікальність ключових реквізитів існуючих даних!</source>
        <translation>Импорт таблицы не выполнен. Не удаётся проверить уникальность ключевых реквизитов существующих данных!</translation>
    </message>
    <message>
        <source>Помилка: рядок %1 - код рядка не є цілим числом, рядок не імпортовано.</source>
        <translation>Ошибка: строка %1 - код строки не является целым числом, строка не импортирована.</translation>
    </message>
    <message>
        <source>Таблиця, що імпортується, містить пусті значення ключових реквізитів!</source>
        <translation>Импортируемая таблица содержит пустые значения ключевых реквизитов!</translation>
    </message>
    <message>
        <source>Реквізити збережуться як 0 (нуль).</source>
        <translation>Реквизиты сохранятся как 0 (ноль).</translation>
    </message>
    <message>
        <source>Таблиця, що імпортується, містить дублікати рядків!</source>
        <translation>Импортируемая таблица содержит дубликаты строк!</translation>
    </message>
    <message>
        <source>Імпорт пропущено.</source>
        <translation>Импорт пропущен.</translation>
    </message>
    <message>
        <source>Не вдається зберегти додані в результаті імпорту дані!</source>
        <translation>Не удаётся сохранить добавленные в результате импорта данные!</translation>
    </message>
    <message>
        <source>Не вдається замінити (видалити) існуючі дані!</source>
        <translation>Не удаётся заменить (удалить) существующие данные!</translation>
    </message>
    <message>
        <source>Імпортовано.</source>
        <translation>Импортировано.</translation>
    </message>
    <message>
        <source>Помилка: рядок %1 не імпортовано!</source>
        <translation>Ошибка: строка %1 не импортирована!</translation>
    </message>
    <message>
        <source>Не імпортовано, наявні дані залишено без змін.</source>
        <translation>Не импортировано, имеющиеся данные оставлены без изменений.</translation>
    </message>
    <message>
        <source>Рік: %1 Розріз: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПЗ: %6 Підрозділ: %7 </source>
        <translation>Год: %1 Разрез: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПУ: %6 Подразделение: %7 </translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Початок формування звіту контролю наявності форм.</source>
        <translation>Начало формирования отчёта контроля наличия форм.</translation>
    </message>
    <message>
        <source>Друк таблиці контролю наявності форм в файл...</source>
        <translation>Печать таблицы контроля наличия форм в файл...</translation>
    </message>
    <message>
        <source>Протокол наявності форм </source>
        <translation>Протокол наличия форм </translation>
    </message>
    <message>
        <source>Початок формування звіту контролю наявності таблиць.</source>
        <translation>Начало формирования отчёта контроля наличия таблиц.</translation>
    </message>
    <message>
        <source>Друк таблиці контролю наявності таблиць в файл...</source>
        <translation>Печать таблицы контроля наличия таблиц в файл...</translation>
    </message>
    <message>
        <source>Назва області</source>
        <translation>Название области</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Назва території</source>
        <translation>Название территории</translation>
    </message>
    <message>
        <source>Назва ЛПЗ</source>
        <translation>Название ЛПУ</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Протокол наявності таблиць </source>
        <translation>Протокол наличия таблиц </translation>
    </message>
    <message>
        <source>Початок формування звіту відсутності інформації.</source>
        <translation>Начало формирования отчёта об отсутствии информации.</translation>
    </message>
    <message>
        <source>Друк таблиці відсутності інформації в файл...</source>
        <translation>Печать таблицы отсутствия информации в файл...</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Протокол відсутності інформації </source>
        <translation>Протокол отсутствия информации </translation>
    </message>
    <message>
        <source>Помилка: Не вдається відкрити файл!</source>
        <translation>Ошибка: Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати інформацію про структуру таблиці! (Подробиці :%1)</source>
        <translation>Ошибка: Не удаётся получить информацию о структуре таблицы! (Подробности :%1)</translation>
    </message>
    <message>
        <source>Не співпадає кількість стовбців існуючої таблиці (%1) та таблиці, що імпортується (%2) !</source>
        <translation>Не совпадает количество столбцов существующей таблицы (%1) и импортируемой таблицы (%2) !</translation>
    </message>
    <message>
        <source>Не співпадає кількість стовбців існуючої таблиці (%1) та таблиці, що імпортується (%2)!</source>
        <translation>Не совпадает количество столбцов существующей таблицы (%1) и импортируемой таблицы (%2)!</translation>
    </message>
    <message>
        <source>Не співпадають стовбці існуючої таблиці та таблиці, що імпортується!</source>
        <translation>Не совпадают столбцы существующей таблицы и импортируемой таблицы!</translation>
    </message>
    <message>
        <source>Не вдається перевірити відповідність довжини граф існуючої таблиці та таблиці, що імпортується!</source>
        <translation>Не удаётся проверить соответствие длины граф существующей таблицы и импортируемой таблицы!</translation>
    </message>
    <message>
        <source>Довжина графи (%1) існуючої таблиці менше довжини графи (%2) таблиці, що імпортується!</source>
        <translation>Длина графы (%1) существующей таблицы меньше длины графы (%2) импортируемой таблицы!</translation>
    </message>
    <message>
        <source>Область: %1; Группа: %2; Територія: %3; ЛПЗ: %4; Підрозділ: %5; Розріз: %6</source>
        <translation>Область: %1; Группа: %2; Территория: %3; ЛПУ: %4; Подразделение: %5; Разрез: %6</translation>
    </message>
    <message>
        <source>Неможливо провести порівняння.
Файл має атрибути - тільки для читання!
Файл: %1
Можливо він знаходится на CD або DVD диску.</source>
        <translation>Невозможно провести сравнение.
Файл имеет атрибуты - только для чтения!
Файл: %1
Возможно, он находится на CD- или DVD-диске.</translation>
    </message>
    <message>
        <source>Файл має атрибути - тільки для читання!</source>
        <translation>Файл имеет атрибуты - только для чтения!</translation>
    </message>
    <message>
        <source>Записи відсутні в DBF файлі</source>
        <translation>Записи отсутствуют в DBF-файле</translation>
    </message>
    <message>
        <source>Записи відсутні в базі</source>
        <translation>Записи отсутствуют в базе</translation>
    </message>
    <message>
        <source>Записи з відмінностями</source>
        <translation>Записи с отличиями</translation>
    </message>
    <message>
        <source>Відсутній DBF файл:</source>
        <translation>Отсутствует DBF-файл:</translation>
    </message>
    <message>
        <source>В базі відсутня таблиця:</source>
        <translation>В базе отсутствует таблица:</translation>
    </message>
    <message>
        <source>Порівняння таблиць скасовано.</source>
        <translation>Сравнение таблиц отменено.</translation>
    </message>
    <message>
        <source>Розходження:</source>
        <translation>Расхождения:</translation>
    </message>
    <message>
        <source>Порівняння таблиці... </source>
        <translation>Сравнение таблицы... </translation>
    </message>
    <message>
        <source>Ошибка при открытии таблицы в базе</source>
        <translation>Ошибка при открытии таблицы в базе</translation>
    </message>
    <message>
        <source>Дані відсутні!</source>
        <translation>Данные отсутствуют!</translation>
    </message>
    <message>
        <source>Порівння таблиць закінчене.</source>
        <translation>Сравнение таблиц закончено.</translation>
    </message>
    <message>
        <source>Всього знайдено розходжень - %1</source>
        <translation>Всего найдено расхождений - %1</translation>
    </message>
    <message>
        <source>Розходжень не знайдено</source>
        <translation>Расхождений не найдено</translation>
    </message>
    <message>
        <source>Не вдалося порівняти таблиць: %1</source>
        <translation>Не удалось сравнить таблиц: %1</translation>
    </message>
    <message>
        <source>Початок порівняння таблиць</source>
        <translation>Начало сравнения таблиц</translation>
    </message>
    <message>
        <source>Порівняння таблиць виконане.</source>
        <translation>Сравнение таблиц выполнено.</translation>
    </message>
    <message>
        <source>Відсутня таблиця, що експортується!</source>
        <translation>Отсутствует экспортируемая таблица!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці, що експортується!</source>
        <translation>Отсутствуют данные в экспортируемой таблице!</translation>
    </message>
    <message>
        <source>Помилка: Не вдається підготувати запит!</source>
        <translation>Ошибка: Не удаётся подготовить запрос!</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати наявні реквізити таблиці!</source>
        <translation>Ошибка: Не удаётся получить имеющиеся реквизиты таблицы!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці по заданим реквізитам!</source>
        <translation>Отсутствуют данные в таблице по заданным реквизитам!</translation>
    </message>
    <message>
        <source>Експорт таблиці...</source>
        <translation>Экспорт таблицы...</translation>
    </message>
    <message>
        <source>Помилка: Виникла помилка підчас збереження даних в файл! Таблицю не експортовано.</source>
        <translation>Ошибка: Возникла ошибка во время сохранения данных в файл! Таблица не экспортирована.</translation>
    </message>
    <message>
        <source>Помилка: Не вдається створити файл &quot;%1&quot;.</source>
        <translation>Ошибка: Не удаётся создать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Формат файлу (DBF-файл), у який експортуються дані, несумісний з версією 2.0.0!
Необхідно: або видалити усі застарілі DBF-файли з папки експорту, або увімкнути режим експорту – «Перезаписувати файл».</source>
        <translation>Формат файла (DBF-файл), в который экспортируются данные, несовместим с версией 2.0.0!
Необходимо либо удалить все устаревшие DBF-файлы из папки экспорта, либо включить режим экспорта «Перезаписывать файл».</translation>
    </message>
    <message>
        <source>Помилка: Структура файлу &quot;%1&quot; не відповідає таблиці! Файл не змінено.</source>
        <translation>Ошибка: Структура файла &quot;%1&quot; не соответствует таблице! Файл не изменён.</translation>
    </message>
    <message>
        <source>Експорт таблиці не виконаний. Не вдається перевірити унікальність ключових реквізитів даних, що додаються!</source>
        <translation>Экспорт таблицы не выполнен. Не удаётся проверить уникальность ключевых реквизитов добавляемых данных!</translation>
    </message>
    <message>
        <source>Початок експорту таблиць.</source>
        <translation>Начало экспорта таблиц.</translation>
    </message>
    <message>
        <source>Експорт таблиць виконано.</source>
        <translation>Экспорт таблиц выполнен.</translation>
    </message>
    <message>
        <source>Експорт таблиць скасовано.</source>
        <translation>Экспорт таблиц отменён.</translation>
    </message>
    <message>
        <source>Під час експорту виникли помилки!
Деякі дані в таблицях перевищують максимально допустимі для цих таблиць значення.
Такі дані в експортованих таблицях було замінено нулями.
Деталі в протоколі.</source>
        <translation>Во время экспорта возникли ошибки!
Некоторые данные в таблицах превышают максимально допустимые для этих таблиц значения.
Такие данные в экспортированных таблицах были заменены нулями.
Подробности в протоколе.</translation>
    </message>
    <message>
        <source>Відсутня таблиця, що імпортується!</source>
        <translation>Отсутствует импортируемая таблица!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці!</source>
        <translation>Отсутствуют данные в таблице!</translation>
    </message>
    <message>
        <source>Імпорт таблиці...</source>
        <translation>Импорт таблицы...</translation>
    </message>
    <message>
        <source>Видалення таблиці...</source>
        <translation>Удаление таблицы...</translation>
    </message>
    <message>
        <source>Не вдається видалити таблицю!</source>
        <translation>Не удаётся удалить таблицу!</translation>
    </message>
    <message>
        <source>Таблиця містить дані.</source>
        <translation>Таблица содержит данные.</translation>
    </message>
    <message>
        <source>Створення нової таблиці...</source>
        <translation>Создание новой таблицы...</translation>
    </message>
    <message>
        <source>Не вдається створити таблицю!</source>
        <translation>Не удаётся создать таблицу!</translation>
    </message>
    <message>
        <source>Не вдається виконати індексацію таблиці!</source>
        <translation>Не удаётся выполнить индексацию таблицы!</translation>
    </message>
    <message>
        <source>Не вдається виконати операцію підготування імпорту!</source>
        <translation>Не удаётся выполнить операцию подготовки импорта!</translation>
    </message>
    <message>
        <source>Початок імпорту таблиць.</source>
        <translation>Начало импорта таблиц.</translation>
    </message>
    <message>
        <source>Не імпортовано груп даних: %1. Їх наявні дані залишено без змін.</source>
        <translation>Не импортировано групп данных: %1. Их имеющиеся данные оставлены без изменений.</translation>
    </message>
    <message>
        <source>Імпорт таблиць виконано.</source>
        <translation>Импорт таблиц выполнен.</translation>
    </message>
    <message>
        <source>Імпорт таблиць скасовано.</source>
        <translation>Импорт таблиц отменён.</translation>
    </message>
    <message>
        <source>Виникла помилка під час формування дерева форм, таблиць!</source>
        <translation>Возникла ошибка во время формирования дерева форм, таблиц!</translation>
    </message>
    <message>
        <source>По даній команді, наявні реквізити експортованих таблиць, будуть замінені на наступні:</source>
        <translation>По данной команде имеющиеся реквизиты экспортированных таблиц будут заменены на следующие:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Территория:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>ЛПУ:</translation>
    </message>
    <message>
        <source>Файл:
%1
відсутній!
Експорт пройде без перекодування. Продовжити?</source>
        <translation>Файл:
%1
отсутствует!
Экспорт пройдёт без перекодировки. Продолжить?</translation>
    </message>
    <message>
        <source>У файлі з налаштуваннями перекодування (ReCodeLPZ.txt) містяться помилкові рядки:</source>
        <translation>В файле с настройками перекодировки (ReCodeLPZ.txt) содержатся ошибочные строки:</translation>
    </message>
    <message>
        <source>Довідник алгоритмів розрахунку показників</source>
        <translation>Справочник алгоритмов расчёта показателей</translation>
    </message>
    <message>
        <source>Помилка при видаленні індексу: %1</source>
        <translation>Ошибка при удалении индекса: %1</translation>
    </message>
    <message>
        <source>Помилка при видаленні таблиці: %1</source>
        <translation>Ошибка при удалении таблицы: %1</translation>
    </message>
    <message>
        <source>Перекодовано таблицю: %1 у %2</source>
        <translation>Перекодирована таблица: %1 в %2</translation>
    </message>
    <message>
        <source>Помилка при заповненні таблиці: %1</source>
        <translation>Ошибка при заполнении таблицы: %1</translation>
    </message>
    <message>
        <source>Довідник %1 по полю %2 видалено записів - %3</source>
        <translation>Справочник %1 по полю %2 удалено записей - %3</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту: %1</source>
        <translation>Ошибка при выполнении запроса: %1</translation>
    </message>
    <message>
        <source>Протокол видалення форми %1.</source>
        <translation>Протокол удаления формы %1.</translation>
    </message>
    <message>
        <source>Видалено таблицю: %1</source>
        <translation>Удалена таблица: %1</translation>
    </message>
    <message>
        <source>Довідник %1 всьго записів видалено: %2</source>
        <translation>Справочник %1 всего удалено записей: %2</translation>
    </message>
    <message>
        <source>Всього видалено записів: %1</source>
        <translation>Всего удалено записей: %1</translation>
    </message>
    <message>
        <source>Видалення %1 закінчене.</source>
        <translation>Удаление %1 закончено.</translation>
    </message>
    <message>
        <source>Не вірний формат старого коду!</source>
        <translation>Неверный формат старого кода!</translation>
    </message>
    <message>
        <source>Не вірний формат нового коду!</source>
        <translation>Неверный формат нового кода!</translation>
    </message>
    <message>
        <source>Форма з таким кодом вже існує!</source>
        <translation>Форма с таким кодом уже существует!</translation>
    </message>
    <message>
        <source>Таблиця з таким кодом вже існує!</source>
        <translation>Таблица с таким кодом уже существует!</translation>
    </message>
    <message>
        <source>Протокол перекодування коду %1 у %2.</source>
        <translation>Протокол перекодировки кода %1 в %2.</translation>
    </message>
    <message>
        <source>Перекодування %1 у %2 закінчене.</source>
        <translation>Перекодировка %1 в %2 закончена.</translation>
    </message>
    <message>
        <source>Перекодування %1 у %2 скасовано. Довідники та таблиці залишено без змін.</source>
        <translation>Перекодировка %1 в %2 отменена. Справочники и таблицы оставлены без изменений.</translation>
    </message>
    <message>
        <source>Всього перекодовано полів: %1</source>
        <translation>Всего перекодировано полей: %1</translation>
    </message>
    <message>
        <source>Довідник %1 по полю %2 перекодовано записів - %3</source>
        <translation>Справочник %1 по полю %2 перекодировано записей - %3</translation>
    </message>
    <message>
        <source>Помилка при перекодуванні поля %1 у таблиці %2.</source>
        <translation>Ошибка при перекодировке поля %1 в таблице %2.</translation>
    </message>
    <message>
        <source>Довідник %1 всьго полів перекодовано: %2</source>
        <translation>Справочник %1 всего полей перекодировано: %2</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту до таблиці %1</source>
        <translation>Ошибка при выполнении запроса к таблице %1</translation>
    </message>
    <message>
        <source>У довіднику: %1. %2</source>
        <translation>В справочнике: %1. %2</translation>
    </message>
    <message>
        <source>Виборка закінчена.</source>
        <translation>Выборка закончена.</translation>
    </message>
    <message>
        <source>Протокол виборки записів для перекодування форми %1.</source>
        <translation>Протокол выборки записей для перекодировки формы %1.</translation>
    </message>
    <message>
        <source>Записи, що буде перекодовано</source>
        <translation>Записи, которые будут перекодированы</translation>
    </message>
    <message>
        <source>Черворний колір - основні рядки.</source>
        <translation>Красный цвет - основные строки.</translation>
    </message>
    <message>
        <source>Зелений колір - другорядні рядки.</source>
        <translation>Зелёный цвет - второстепенные строки.</translation>
    </message>
    <message>
        <source>Записів для перекодування: %1</source>
        <translation>Записей для перекодировки: %1</translation>
    </message>
    <message>
        <source>Всього записів для перкодування: %1</source>
        <translation>Всего записей для перекодировки: %1</translation>
    </message>
    <message>
        <source>Протокол виборки записів для видалення форм.</source>
        <translation>Протокол выборки записей для удаления форм.</translation>
    </message>
    <message>
        <source>Записів для видалення: %1</source>
        <translation>Записей для удаления: %1</translation>
    </message>
    <message>
        <source>Виборки записів для видалення форми %1</source>
        <translation>Выборка записей для удаления формы %1</translation>
    </message>
    <message>
        <source>Форма %1</source>
        <translation>Форма %1</translation>
    </message>
    <message>
        <source>Всього записів для видалення: %1</source>
        <translation>Всего записей для удаления: %1</translation>
    </message>
    <message>
        <source>Помилка при відкритті таблиці!</source>
        <translation>Ошибка при открытии таблицы!</translation>
    </message>
    <message>
        <source>Порівнюються таблиці!</source>
        <translation>Сравниваются таблицы!</translation>
    </message>
    <message>
        <source>Строки з таблиці %1 які відсутні у файлі %1</source>
        <translation>Строки из таблицы %1, которые отсутствуют в файле %1</translation>
    </message>
    <message>
        <source>Записи відсутні в DBF файлі: %1</source>
        <translation>Записи отсутствуют в DBF-файле: %1</translation>
    </message>
    <message>
        <source>Строки з файлу %1 які відсутні у таблиці %1</source>
        <translation>Строки из файла %1, которые отсутствуют в таблице %1</translation>
    </message>
    <message>
        <source>Записи відсутні в базі: %1</source>
        <translation>Записи отсутствуют в базе: %1</translation>
    </message>
    <message>
        <source>Кількість відсутніх записів: %1</source>
        <translation>Количество отсутствующих записей: %1</translation>
    </message>
    <message>
        <source>Строки з файлу %1 та таблиці %1, що відрізняются</source>
        <translation>Строки из файла %1 и таблицы %1, которые отличаются</translation>
    </message>
    <message>
        <source>1. нове</source>
        <translation>1. новое</translation>
    </message>
    <message>
        <source>2. старе</source>
        <translation>2. старое</translation>
    </message>
    <message>
        <source>Записи, що відрізняються: %1</source>
        <translation>Записи, которые отличаются: %1</translation>
    </message>
    <message>
        <source>Кількість записів, що відрізняються: %1</source>
        <translation>Количество записей, которые отличаются: %1</translation>
    </message>
    <message>
        <source>Невірно заданий шлях експорту довідників!</source>
        <translation>Неверно задан путь экспорта справочников!</translation>
    </message>
    <message>
        <source>Скасовано.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Не вдається отримати дані таблиці!</source>
        <translation>Не удаётся получить данные таблицы!</translation>
    </message>
    <message>
        <source>Виникла помилка підчас збереження даних в файл!</source>
        <translation>Возникла ошибка во время сохранения данных в файл!</translation>
    </message>
    <message>
        <source>Експортовано записів: %1</source>
        <translation>Экспортировано записей: %1</translation>
    </message>
    <message>
        <source>Не вдається підготувати створення файла експорту &quot;%1&quot;.</source>
        <translation>Не удаётся подготовить создание файла экспорта &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не вдається створити файл &quot;%1&quot;.</source>
        <translation>Не удаётся создать файл &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не вірний набір стовпців ключових реквізитів таблиці, що імпортується!</source>
        <translation>Неверный набор столбцов ключевых реквизитов импортируемой таблицы!</translation>
    </message>
    <message>
        <source>Не вдається застосувати умови фільтрації!</source>
        <translation>Не удаётся применить условия фильтрации!</translation>
    </message>
    <message>
        <source>опису довідника немає</source>
        <translation>описания справочника нет</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати інформацію про структуру таблиці!</source>
        <translation>Ошибка: Не удаётся получить информацию о структуре таблицы!</translation>
    </message>
    <message>
        <source>Відсутні сумісні стовпці!</source>
        <translation>Отсутствуют совместимые столбцы!</translation>
    </message>
    <message>
        <source>Сумісні стовпці не вірні: відсутні стовпці ключових реквізитів!</source>
        <translation>Совместимые столбцы неверны: отсутствуют столбцы ключевых реквизитов!</translation>
    </message>
    <message>
        <source>Виникла помилка видалення опису форм в довіднику!</source>
        <translation>Возникла ошибка удаления описания форм в справочнике!</translation>
    </message>
    <message>
        <source>Не вдається замінити існуючі дані таблиці!</source>
        <translation>Не удаётся заменить существующие данные таблицы!</translation>
    </message>
    <message>
        <source>Імпорт таблиці не виконаний. Не вдається підготувати збереження даних!</source>
        <translation>Импорт таблицы не выполнен. Не удаётся подготовить сохранение данных!</translation>
    </message>
    <message>
        <source>Імпортовано з помилками.</source>
        <translation>Импортировано с ошибками.</translation>
    </message>
    <message>
        <source>Не вдається перевірити унікальність запису, що імпортується! (Можливо довжина поля, що імпортується перевищує довжину поля в базі) %1</source>
        <translation>Не удаётся проверить уникальность импортируемой записи! (Возможно, длина импортируемого поля превышает длину поля в базе) %1</translation>
    </message>
    <message>
        <source>Не вдається імпортувати запис %1!</source>
        <translation>Не удаётся импортировать запись %1!</translation>
    </message>
    <message>
        <source>Не вдається перевірити наявність таблиці в базі даних!</source>
        <translation>Не удаётся проверить наличие таблицы в базе данных!</translation>
    </message>
    <message>
        <source>Не вдається визначити стовбці таблиці!</source>
        <translation>Не удаётся определить столбцы таблицы!</translation>
    </message>
    <message>
        <source>Відсутні ключьові поля в таблиці!</source>
        <translation>Отсутствуют ключевые поля в таблице!</translation>
    </message>
    <message>
        <source>Не вдається визначити назву рядка розшифровки шапки!</source>
        <translation>Не удаётся определить название строки расшифровки шапки!</translation>
    </message>
    <message>
        <source>Не вдається розпізнати початкову позицію рядка розшифровки шапки!</source>
        <translation>Не удаётся распознать начальную позицию строки расшифровки шапки!</translation>
    </message>
    <message>
        <source>Відсутній роздільник закінчення графи %1 рядка шапки!</source>
        <translation>Отсутствует разделитель окончания графы %1 строки шапки!</translation>
    </message>
    <message>
        <source>Відсутній роздільник початку графи %1 рядка шапки!</source>
        <translation>Отсутствует разделитель начала графы %1 строки шапки!</translation>
    </message>
    <message>
        <source>Не вдається визначити стовпці шапки!</source>
        <translation>Не удаётся определить столбцы шапки!</translation>
    </message>
    <message>
        <source>Не вдається розпізнати початкову позицію стовпців шапки!</source>
        <translation>Не удаётся распознать начальную позицию столбцов шапки!</translation>
    </message>
    <message>
        <source>Не вдається розпізнати шапку таблиці!</source>
        <translation>Не удаётся распознать шапку таблицы!</translation>
    </message>
    <message>
        <source>Форми і Таблиці</source>
        <translation>Формы и таблицы</translation>
    </message>
    <message>
        <source>Довідник форм і таблиць</source>
        <translation>Справочник форм и таблиц</translation>
    </message>
    <message>
        <source>Довідник ЛПЗ (Область, група, територія, ЛПЗ)</source>
        <translation>Справочник ЛПУ (область, группа, территория, ЛПУ)</translation>
    </message>
    <message>
        <source>Довідник назв стовпців (шапок таблиць)</source>
        <translation>Справочник названий столбцов (шапок таблиц)</translation>
    </message>
    <message>
        <source> (Подробиці: Файл &quot;SHAPKA.DBT&quot; відсутній!)</source>
        <translation> (Подробности: Файл &quot;SHAPKA.DBT&quot; отсутствует!)</translation>
    </message>
    <message>
        <source>Імпорт довідника форм...</source>
        <translation>Импорт справочника форм...</translation>
    </message>
    <message>
        <source>Імпорт довідника таблиць...</source>
        <translation>Импорт справочника таблиц...</translation>
    </message>
    <message>
        <source>Імпорт даних опису таблиць...</source>
        <translation>Импорт данных описания таблиц...</translation>
    </message>
    <message>
        <source>Імпорт даних заголовків таблиць...</source>
        <translation>Импорт данных заголовков таблиц...</translation>
    </message>
    <message>
        <source>Не вдається імпортувати опис таблиць!</source>
        <translation>Не удаётся импортировать описание таблиц!</translation>
    </message>
    <message>
        <source>Не вдається імпортувати заголовки таблиць!</source>
        <translation>Не удаётся импортировать заголовки таблиц!</translation>
    </message>
    <message>
        <source>Перетворення шапок таблиць в назви стовпців...</source>
        <translation>Преобразование шапок таблиц в названия столбцов...</translation>
    </message>
    <message>
        <source>Не вдається визначити код форми для таблиці!</source>
        <translation>Не удаётся определить код формы для таблицы!</translation>
    </message>
    <message>
        <source>Записів вилучено: %1</source>
        <translation>Записей удалено: %1</translation>
    </message>
    <message>
        <source>Записів для вилучення: %1</source>
        <translation>Записей для удаления: %1</translation>
    </message>
    <message>
        <source>Строки з таблиці %1, які будуть вилучені.</source>
        <translation>Строки из таблицы %1, которые будут удалены.</translation>
    </message>
    <message>
        <source>Таблиця:</source>
        <translation>Таблица:</translation>
    </message>
    <message>
        <source>Не вдається обробити записи для вилучення!</source>
        <translation>Не удаётся обработать записи для удаления!</translation>
    </message>
    <message>
        <source>читання перервано</source>
        <translation>чтение прервано</translation>
    </message>
    <message>
        <source>кодування %1 не підтримується</source>
        <translation>кодировка %1 не поддерживается</translation>
    </message>
    <message>
        <source>кодування %1 не відповідає вмісту файлу</source>
        <translation>кодировка %1 не соответствует содержимому файла</translation>
    </message>
    <message>
        <source>файл містить оголошення типу документа</source>
        <translation>файл содержит объявление типа документа</translation>
    </message>
    <message>
        <source>елемент має понад %1 атрибутів</source>
        <translation>элемент имеет более %1 атрибутов</translation>
    </message>
    <message>
        <source>файл не є пакетом даних</source>
        <translation>файл не является пакетом данных</translation>
    </message>
    <message>
        <source>рядок %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>файл описує понад %1 полів</source>
        <translation>файл описывает более %1 полей</translation>
    </message>
    <message>
        <source>файл має понад %1 значень</source>
        <translation>файл имеет более %1 значений</translation>
    </message>
    <message>
        <source>поле %1 містить службовий символ</source>
        <translation>поле %1 содержит служебный символ</translation>
    </message>
    <message>
        <source>У відмічених довідниках буде перекодовано усі поля, що містять код %1 у %2.
Також буде змінена назва таблиць..
Продовжити?</source>
        <translation>В отмеченных справочниках будут перекодированы все поля, содержащие код %1, в %2.
Также будет изменено название таблиц..
Продолжить?</translation>
    </message>
    <message>
        <source>Перекодування форм</source>
        <translation>Перекодировка форм</translation>
    </message>
    <message>
        <source>У базі є таблиці, яким потрібно змінити назву!
Зберегти дані в цих таблицях при перекодуванні?
Да - у таблиць, що належать до форми буде змінено назву. Дані в таблицях буде збережено.
Нет - у таблиць, що належать до форми буде змінено назву. Таблиці будуть очищені від даних.
Отмена - скасовує процедуру перекодування.</source>
        <translation>В базе есть таблицы, которым нужно изменить название!
Сохранить данные в этих таблицах при перекодировке?
Да - у таблиц, принадлежащих форме, будет изменено название. Данные в таблицах будут сохранены.
Нет - у таблиц, принадлежащих форме, будет изменено название. Таблицы будут очищены от данных.
Отмена - отменяет процедуру перекодировки.</translation>
    </message>
    <message>
        <source>Форма: %1. Таблиці: %2</source>
        <translation>Форма: %1. Таблицы: %2</translation>
    </message>
    <message>
        <source>По даній команді з бази даних будуть повністю видалені відмічені у дереві таблиці та форми,
також будуть видалені усі записи у відмічених довідниках, що відносяться до видалених таблиць.
Список відмічених таблиць:%1
Продовжити?</source>
        <translation>По данной команде из базы данных будут полностью удалены отмеченные в дереве таблицы и формы,
также будут удалены все записи в отмеченных справочниках, относящиеся к удаляемым таблицам.
Список отмеченных таблиц:%1
Продолжить?</translation>
    </message>
    <message>
        <source>Видалення форм</source>
        <translation>Удаление форм</translation>
    </message>
    <message>
        <source>Таблиця %1 тим часом отримала записи з новими реквізитами. Дані не змінено.</source>
        <translation>Таблица %1 тем временем получила записи с новыми реквизитами. Данные не изменены.</translation>
    </message>
    <message>
        <source>Старі та нові реквізити однакові.</source>
        <translation>Старые и новые реквизиты одинаковы.</translation>
    </message>
    <message>
        <source>Записи таблиці %1 змінено під час перекодування.</source>
        <translation>Записи таблицы %1 изменены во время перекодировки.</translation>
    </message>
    <message>
        <source>Реквізити</source>
        <translation>Реквизиты</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Видалення</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Звідки</source>
        <translation>Откуда</translation>
    </message>
    <message>
        <source>Старі</source>
        <translation>Старые</translation>
    </message>
    <message>
        <source>Куди</source>
        <translation>Куда</translation>
    </message>
    <message>
        <source>Нові</source>
        <translation>Новые</translation>
    </message>
    <message>
        <source>Недопустимий код таблиці</source>
        <translation>Недопустимый код таблицы</translation>
    </message>
    <message>
        <source>Старі та нові реквізити однакові</source>
        <translation>Старые и новые реквизиты одинаковы</translation>
    </message>
    <message>
        <source>Таблиця не створена</source>
        <translation>Таблица не создана</translation>
    </message>
    <message>
        <source>Дані відсутні</source>
        <translation>Данные отсутствуют</translation>
    </message>
    <message>
        <source>Видалено записів: %1</source>
        <translation>Удалено записей: %1</translation>
    </message>
    <message>
        <source>Таблиця %1 вже містить записи з реквізитами отримувача!</source>
        <translation>Таблица %1 уже содержит записи с реквизитами получателя!</translation>
    </message>
    <message>
        <source>Таблиця %1 вже містить записи з новими реквізитами!</source>
        <translation>Таблица %1 уже содержит записи с новыми реквизитами!</translation>
    </message>
    <message>
        <source>Збереження скасовано користувачем</source>
        <translation>Сохранение отменено пользователем</translation>
    </message>
    <message>
        <source>Скопійовано записів: %1</source>
        <translation>Скопировано записей: %1</translation>
    </message>
    <message>
        <source>Перекодовано записів: %1</source>
        <translation>Перекодировано записей: %1</translation>
    </message>
    <message>
        <source>Існуючі записи замінено</source>
        <translation>Существующие записи заменены</translation>
    </message>
    <message>
        <source>Дані збережено</source>
        <translation>Данные сохранены</translation>
    </message>
    <message>
        <source>Обробка таблиці </source>
        <translation>Обработка таблицы </translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Таблиця вже існує</source>
        <translation>Таблица уже существует</translation>
    </message>
    <message>
        <source>Таблиця відсутня в довіднику таблиць</source>
        <translation>Таблица отсутствует в справочнике таблиц</translation>
    </message>
    <message>
        <source>Таблицю створено</source>
        <translation>Таблица создана</translation>
    </message>
    <message>
        <source>Таблицю очищено, видалено записів: %1</source>
        <translation>Таблица очищена, удалено записей: %1</translation>
    </message>
    <message>
        <source>Видалення скасовано користувачем</source>
        <translation>Удаление отменено пользователем</translation>
    </message>
    <message>
        <source>Таблицю видалено</source>
        <translation>Таблица удалена</translation>
    </message>
    <message>
        <source>Таблицю перестворено</source>
        <translation>Таблица пересоздана</translation>
    </message>
    <message>
        <source>Не вдається запустити LibreOffice: %1</source>
        <translation>Не удаётся запустить LibreOffice: %1</translation>
    </message>
    <message>
        <source>LibreOffice не відповідає.</source>
        <translation>LibreOffice не отвечает.</translation>
    </message>
    <message>
        <source>Не вдається відкрити електронну таблицю %1</source>
        <translation>Не удаётся открыть электронную таблицу %1</translation>
    </message>
    <message>
        <source>Не вдається відкрити документ %1</source>
        <translation>Не удаётся открыть документ %1</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено.</source>
        <translation>OpenOffice.org Calc в системе не найден.</translation>
    </message>
    <message>
        <source>OpenOffice.org Writer в системі не знайдено.</source>
        <translation>OpenOffice.org Writer в системе не найден.</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту </source>
        <translation>Ошибка при выполнении запроса </translation>
    </message>
    <message>
        <source>Таблиця: %1 не належить до форми %2</source>
        <translation>Таблица: %1 не принадлежит форме %2</translation>
    </message>
    <message>
        <source>Таблиця: %1 відсутня в базі</source>
        <translation>Таблица: %1 отсутствует в базе</translation>
    </message>
    <message>
        <source>Помилка під час виведення.</source>
        <translation>Ошибка во время вывода.</translation>
    </message>
    <message>
        <source>Вивід реквізитів...</source>
        <translation>Вывод реквизитов...</translation>
    </message>
    <message>
        <source>Вивід реквізитів закінчено.</source>
        <translation>Вывод реквизитов закончен.</translation>
    </message>
    <message>
        <source>Обробка таблиці: </source>
        <translation>Обработка таблицы: </translation>
    </message>
    <message>
        <source>Структура таблиці %1 не відповідає опису в довіднику таблиць!<byte value="xd"/>
Необхідно перестворити таблицю за допомогою команди:<byte value="xd"/>
«Створення, очистка та видалення таблиць» в меню «Сервіс».</source>
        <translation>Структура таблицы %1 не соответствует описанию в справочнике таблиц!<byte value="xd"/>
Необходимо пересоздать таблицу с помощью команды:<byte value="xd"/>
«Создание, очистка и удаление таблиц» в меню «Сервис».</translation>
    </message>
    <message>
        <source>Невірне значення в рядку %1, стовпці %2 таблиці %3</source>
        <translation>Неверное значение в строке %1, столбце %2 таблицы %3</translation>
    </message>
    <message>
        <source>Закінчено вивід таблиці...</source>
        <translation>Закончен вывод таблицы...</translation>
    </message>
    <message>
        <source>Невірний формат шаблону для таблиці </source>
        <translation>Неверный формат шаблона для таблицы </translation>
    </message>
    <message>
        <source>Не вдається прочитати значення рядка %1, стовпця %2</source>
        <translation>Не удаётся прочитать значение строки %1, столбца %2</translation>
    </message>
    <message>
        <source>Пошук таблиці для виводу</source>
        <translation>Поиск таблицы для вывода</translation>
    </message>
    <message>
        <source>Вивід таблиці: </source>
        <translation>Вывод таблицы: </translation>
    </message>
    <message>
        <source>Початок виводу форми: </source>
        <translation>Начало вывода формы: </translation>
    </message>
    <message>
        <source>Поточна дата: </source>
        <translation>Текущая дата: </translation>
    </message>
    <message>
        <source> Поточний час: </source>
        <translation> Текущее время: </translation>
    </message>
    <message>
        <source>Не знайдено шаблон форми: </source>
        <translation>Не найден шаблон формы: </translation>
    </message>
    <message>
        <source>Вивід форми виконано. Поточний час: </source>
        <translation>Вывод формы выполнен. Текущее время: </translation>
    </message>
    <message>
        <source>Файл %1 не є документом Word, або пошкоджений.</source>
        <translation>Файл %1 не является документом Word или повреждён.</translation>
    </message>
    <message>
        <source>Не вдається відкрити файл %1: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Не вдається записати файл %1: %2</source>
        <translation>Не удаётся записать файл %1: %2</translation>
    </message>
    <message>
        <source>Не вдається прочитати таблицю документа</source>
        <translation>Не удаётся прочитать таблицу документа</translation>
    </message>
    <message>
        <source>Не вдається показати документ</source>
        <translation>Не удаётся показать документ</translation>
    </message>
    <message>
        <source>Не вдається відкрити шаблон %1</source>
        <translation>Не удаётся открыть шаблон %1</translation>
    </message>
    <message>
        <source>Невірний формат XML у %1: %2</source>
        <translation>Неверный формат XML в %1: %2</translation>
    </message>
    <message>
        <source>надто довгий елемент</source>
        <translation>слишком длинный элемент</translation>
    </message>
    <message>
        <source>надто глибока вкладеність</source>
        <translation>слишком глубокая вложенность</translation>
    </message>
    <message>
        <source>оголошення типу документа не дозволені</source>
        <translation>объявления типа документа не допускаются</translation>
    </message>
    <message>
        <source>Обробка рядка: </source>
        <translation>Обработка строки: </translation>
    </message>
    <message>
        <source>helper - помилка при встановленні ширини стовпчика Excel.</source>
        <translation>helper - ошибка при установке ширины столбца Excel.</translation>
    </message>
    <message>
        <source>Відсутній в довіднику (</source>
        <translation>Отсутствует в справочнике (</translation>
    </message>
    <message>
        <source>Дата друку: </source>
        <translation>Дата печати: </translation>
    </message>
    <message>
        <source>Рік: </source>
        <translation>Год: </translation>
    </message>
    <message>
        <source>Розріз: (0)</source>
        <translation>Разрез: (0)</translation>
    </message>
    <message>
        <source>Розріз: (</source>
        <translation>Разрез: (</translation>
    </message>
    <message>
        <source>Область: (</source>
        <translation>Область: (</translation>
    </message>
    <message>
        <source>Група: (</source>
        <translation>Группа: (</translation>
    </message>
    <message>
        <source>Територія: (</source>
        <translation>Территория: (</translation>
    </message>
    <message>
        <source>ЛПЗ: (</source>
        <translation>ЛПУ: (</translation>
    </message>
    <message>
        <source>Підрозділ: (</source>
        <translation>Подразделение: (</translation>
    </message>
    <message>
        <source>Виведення в електронну таблицю не завершено!
%1</source>
        <translation>Вывод в электронную таблицу не завершён!
%1</translation>
    </message>
    <message>
        <source>Книга</source>
        <translation>Книга</translation>
    </message>
    <message>
        <source>Невірно задано лист Excel!</source>
        <translation>Неверно задан лист Excel!</translation>
    </message>
    <message>
        <source>Неможливо назвати лист &quot;%1&quot;.</source>
        <translation>Невозможно назвать лист &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено.<byte value="xd"/>
 Бажаєте зробити єкспорть в Microsoft Excel </source>
        <translation>OpenOffice.org Calc в системе не найден.<byte value="xd"/>
 Хотите выполнить экспорт в Microsoft Excel </translation>
    </message>
    <message>
        <source>Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено</source>
        <translation>Необходимый офисный пакет (Microsoft Excel или OpenOffice.org Calc) в системе не найден</translation>
    </message>
    <message>
        <source>Початок друку</source>
        <translation>Начало печати</translation>
    </message>
    <message>
        <source>Обробка рядка:</source>
        <translation>Обработка строки:</translation>
    </message>
    <message>
        <source>Друк не завершено</source>
        <translation>Печать не завершена</translation>
    </message>
    <message>
        <source>Кінець друку</source>
        <translation>Конец печати</translation>
    </message>
    <message>
        <source>Index=%1</source>
        <translation>Index=%1</translation>
    </message>
    <message>
        <source>Виведення в електронну таблицю не завершено!</source>
        <translation>Вывод в электронную таблицу не завершён!</translation>
    </message>
    <message>
        <source>Друк не можливий через невірні настройки! Зменшіть ширину стовпців з данними.</source>
        <translation>Печать невозможна из-за неверных настроек! Уменьшите ширину столбцов с данными.</translation>
    </message>
    <message>
        <source>Скасовано через невірну конфігурацію</source>
        <translation>Отменено из-за неверной конфигурации</translation>
    </message>
    <message>
        <source>Надруковано</source>
        <translation>Напечатано</translation>
    </message>
    <message>
        <source>На ширину сторінки</source>
        <translation>По ширине страницы</translation>
    </message>
    <message>
        <source>Зменшити широку таблицю, а не ділити її на кілька сторінок</source>
        <translation>Уменьшить широкую таблицу, а не делить её на несколько страниц</translation>
    </message>
    <message>
        <source>Параметри сторінки</source>
        <translation>Параметры страницы</translation>
    </message>
    <message>
        <source>Невдається зберегти файл: 
%1</source>
        <translation>Не удаётся сохранить файл: 
%1</translation>
    </message>
    <message>
        <source>Необхідний офісний пакет (Microsoft Word або OpenOffice.org Writer) в системі не знайдено</source>
        <translation>Необходимый офисный пакет (Microsoft Word или OpenOffice.org Writer) в системе не найден</translation>
    </message>
    <message>
        <source>невідома помилка</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Не вдалося записати архів %1: %2</source>
        <translation>Не удалось записать архив %1: %2</translation>
    </message>
    <message>
        <source>Не вдалося розпакувати архів %1: %2</source>
        <translation>Не удалось распаковать архив %1: %2</translation>
    </message>
    <message>
        <source>шлях &quot;%1&quot; виходить за межі каталогу</source>
        <translation>путь &quot;%1&quot; выходит за пределы каталога</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не є звичайним файлом</source>
        <translation>&quot;%1&quot; не является обычным файлом</translation>
    </message>
    <message>
        <source>не вдалося створити каталог для %1</source>
        <translation>не удалось создать каталог для %1</translation>
    </message>
    <message>
        <source>архів порожній або пошкоджений</source>
        <translation>архив пуст или повреждён</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл %1: %2</source>
        <translation>Не удалось прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Немає з&apos;єднання з базою даних.</source>
        <translation>Нет соединения с базой данных.</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не є числом.</source>
        <translation>Значение &quot;%1&quot; не является числом.</translation>
    </message>
    <message>
        <source>Значення %1 завелике для цілого числа.</source>
        <translation>Значение %1 слишком велико для целого числа.</translation>
    </message>
    <message>
        <source>Значення не є скінченним числом.</source>
        <translation>Значение не является конечным числом.</translation>
    </message>
    <message>
        <source>Текст задовгий для поля бази даних.</source>
        <translation>Текст слишком длинный для поля базы данных.</translation>
    </message>
    <message>
        <source>Операцію перервано: резервний файл неповний.</source>
        <translation>Операция прервана: резервный файл неполный.</translation>
    </message>
    <message>
        <source>Не вдалося надрукувати: %1</source>
        <translation>Не удалось напечатать: %1</translation>
    </message>
    <message>
        <source>Вибраних сторінок немає в документі.</source>
        <translation>Выбранных страниц нет в документе.</translation>
    </message>
    <message>
        <source>Комірка поза межами листа: рядок %1, стовпчик %2.</source>
        <translation>Ячейка за пределами листа: строка %1, столбец %2.</translation>
    </message>
    <message>
        <source>Аркуш%1</source>
        <translation>Лист%1</translation>
    </message>
    <message>
        <source>Не вдається зберегти книгу: %1</source>
        <translation>Не удаётся сохранить книгу: %1</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Отчётный год</translation>
    </message>
    <message>
        <source>група</source>
        <translation>группа</translation>
    </message>
    <message>
        <source>групу</source>
        <translation>группу</translation>
    </message>
    <message>
        <source>територія</source>
        <translation>территория</translation>
    </message>
    <message>
        <source>територію</source>
        <translation>территорию</translation>
    </message>
    <message>
        <source>Форма </source>
        <translation>Форма </translation>
    </message>
    <message>
        <source>Рік слід вводити чотирма цифрами!</source>
        <translation>Год следует вводить четырьмя цифрами!</translation>
    </message>
    <message>
        <source>Невірно задано значення звітного року!</source>
        <translation>Неверно задано значение отчётного года!</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на помилки в оновленях.</source>
        <translation>Выход из программы после проверки на ошибки в обновлениях.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки ODS версії бази.</source>
        <translation>Выход из программы после проверки ODS-версии базы.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на перший запуск.</source>
        <translation>Выход из программы после проверки на первый запуск.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на оновленя структури бази.</source>
        <translation>Выход из программы после проверки на обновления структуры базы.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на оновленя довідників.</source>
        <translation>Выход из программы после проверки на обновления справочников.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки версій програми та бази.</source>
        <translation>Выход из программы после проверки версий программы и базы.</translation>
    </message>
    <message>
        <source>Назва:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Помилки у таблицях</source>
        <translation>Ошибки в таблицах</translation>
    </message>
    <message>
        <source>Таблиця: </source>
        <translation>Таблица: </translation>
    </message>
    <message>
        <source>. Рік: </source>
        <translation>. Год: </translation>
    </message>
    <message>
        <source>; Розріз: </source>
        <translation>; Разрез: </translation>
    </message>
    <message>
        <source>; Область: </source>
        <translation>; Область: </translation>
    </message>
    <message>
        <source>; Група: </source>
        <translation>; Группа: </translation>
    </message>
    <message>
        <source>; Територія: </source>
        <translation>; Территория: </translation>
    </message>
    <message>
        <source>; ЛПЗ: </source>
        <translation>; ЛПУ: </translation>
    </message>
    <message>
        <source>; Підрозділ: </source>
        <translation>; Подразделение: </translation>
    </message>
    <message>
        <source>Таблиці з невірними реквізитами</source>
        <translation>Таблицы с неверными реквизитами</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Код:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>Код розшифровки рядків:</source>
        <translation>Код расшифровки строк:</translation>
    </message>
    <message>
        <source>Довідник таблиць: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник таблиц: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник таблиць: поле &quot;Код розшифровки рядків&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник таблиц: поле &quot;Код расшифровки строк&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>№ стовпця:</source>
        <translation>№ столбца:</translation>
    </message>
    <message>
        <source>Довідник назв стовпців: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник названий столбцов: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник назв стовпців: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник названий столбцов: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Рядок:</source>
        <translation>Строка:</translation>
    </message>
    <message>
        <source>Довідник назв рядків: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник названий строк: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Макет показників</source>
        <translation>Макет показателей</translation>
    </message>
    <message>
        <source>Розш.табл.:</source>
        <translation>Расш.табл.:</translation>
    </message>
    <message>
        <source>Макет показників: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Макет показателей: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Макет показників: поле &quot;Розш.табл.&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Макет показателей: поле &quot;Расш.табл.&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Макет показників: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Макет показателей: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Код форми:</source>
        <translation>Код формы:</translation>
    </message>
    <message>
        <source>№ показника:</source>
        <translation>№ показателя:</translation>
    </message>
    <message>
        <source>Довідник показників: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник показателей: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Код розрізу:</source>
        <translation>Код разреза:</translation>
    </message>
    <message>
        <source>Довідник розрізів: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник разрезов: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник алгоритмів формування форми №47</source>
        <translation>Справочник алгоритмов формирования формы №47</translation>
    </message>
    <message>
        <source>Графа:</source>
        <translation>Графа:</translation>
    </message>
    <message>
        <source>Довідник алгоритмів формування форми №47: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник алгоритмов формирования формы №47: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Довідник алгоритмів горизонтального контролю</source>
        <translation>Справочник алгоритмов горизонтального контроля</translation>
    </message>
    <message>
        <source>Довідник алгоритмів горизонтального контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник алгоритмов горизонтального контроля: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник алгоритмів горизонтального контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник алгоритмов горизонтального контроля: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Довідник алгоритмів вертикального контролю</source>
        <translation>Справочник алгоритмов вертикального контроля</translation>
    </message>
    <message>
        <source>Довідник алгоритмів вертикального контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник алгоритмов вертикального контроля: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник алгоритмів вертикального контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник алгоритмов вертикального контроля: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжтабличного контролю</source>
        <translation>Справочник алгоритмов межтабличного контроля</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжтабличного контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник алгоритмов межтабличного контроля: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжтабличного контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник алгоритмов межтабличного контроля: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжформового контролю</source>
        <translation>Справочник алгоритмов межформенного контроля</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжформового контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник алгоритмов межформенного контроля: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжрічного контролю</source>
        <translation>Справочник алгоритмов межгодового контроля</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжрічного контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Справочник алгоритмов межгодового контроля: поле &quot;Форма&quot; ссылается на форму, которой нет в справочнике форм</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжрічного контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Справочник алгоритмов межгодового контроля: поле &quot;Таблица&quot; ссылается на таблицу, которой нет в справочнике таблиц</translation>
    </message>
    <message>
        <source>Відсутні області, на які посилається довідник груп</source>
        <translation>Отсутствуют области, на которые ссылается справочник групп</translation>
    </message>
    <message>
        <source>Відсутня область, на яку посилається довідник груп</source>
        <translation>Отсутствует область, на которую ссылается справочник групп</translation>
    </message>
    <message>
        <source>Відсутні групи на які посилається довідник територій</source>
        <translation>Отсутствуют группы, на которые ссылается справочник территорий</translation>
    </message>
    <message>
        <source>Відсутня група, на яку посилається довідник територій</source>
        <translation>Отсутствует группа, на которую ссылается справочник территорий</translation>
    </message>
    <message>
        <source>Відсутні території, на які посилається довідник ЛПЗ</source>
        <translation>Отсутствуют территории, на которые ссылается справочник ЛПУ</translation>
    </message>
    <message>
        <source>Відсутня територія, на яку посилається довідник ЛПЗ</source>
        <translation>Отсутствует территория, на которую ссылается справочник ЛПУ</translation>
    </message>
    <message>
        <source>Відсутній заклад, на який посилається довідник підрозділів</source>
        <translation>Отсутствует учреждение, на которое ссылается справочник подразделений</translation>
    </message>
    <message>
        <source>; Рядок: </source>
        <translation>; Строка: </translation>
    </message>
    <message>
        <source>Невірний код</source>
        <translation>Неверный код</translation>
    </message>
    <message>
        <source>Відсутній код області</source>
        <translation>Отсутствует код области</translation>
    </message>
    <message>
        <source>Відсутній код групи</source>
        <translation>Отсутствует код группы</translation>
    </message>
    <message>
        <source>Відсутній код території</source>
        <translation>Отсутствует код территории</translation>
    </message>
    <message>
        <source>Відсутній код ЛПЗ</source>
        <translation>Отсутствует код ЛПУ</translation>
    </message>
    <message>
        <source>Відсутній код Підрозділу</source>
        <translation>Отсутствует код подразделения</translation>
    </message>
    <message>
        <source>Опис таблиці відсуній у довіднику таблиць</source>
        <translation>Описание таблицы отсутствует в справочнике таблиц</translation>
    </message>
    <message>
        <source>Опис таблиці відсуній у довіднику форм</source>
        <translation>Описание таблицы отсутствует в справочнике форм</translation>
    </message>
    <message>
        <source>Перестворення таблиці було перервано. Його завершено, рядки таблиці збережено.</source>
        <translation>Пересоздание таблицы было прервано. Оно завершено, строки таблицы сохранены.</translation>
    </message>
    <message>
        <source>Перестворення таблиці не завершено, таблицю не перевірено: %1</source>
        <translation>Пересоздание таблицы не завершено, таблица не проверена: %1</translation>
    </message>
    <message>
        <source>Структура таблиці не відповідає опису!</source>
        <translation>Структура таблицы не соответствует описанию!</translation>
    </message>
    <message>
        <source>Перевірка таблиць</source>
        <translation>Проверка таблиц</translation>
    </message>
    <message>
        <source>Рядки з однаковими реквізитами! </source>
        <translation>Строки с одинаковыми реквизитами! </translation>
    </message>
    <message>
        <source>; Кількість: </source>
        <translation>; Количество: </translation>
    </message>
    <message>
        <source>Рядок відсутній в довіднику рядків! </source>
        <translation>Строка отсутствует в справочнике строк! </translation>
    </message>
    <message>
        <source>Розріз відсутній в довіднику</source>
        <translation>Разрез отсутствует в справочнике</translation>
    </message>
    <message>
        <source>База даних перебуває в монопольному режимі, в якому її залишило перерване корегування або оновлення.
Якщо зараз на іншому комп&apos;ютері не виконується корегування чи оновлення бази, корегування поверне базу в звичайний режим.
Продовжити?</source>
        <translation>База данных находится в монопольном режиме, в котором её оставила прерванная корректировка или обновление.
Если сейчас на другом компьютере не выполняется корректировка или обновление базы, корректировка вернёт базу в обычный режим.
Продолжить?</translation>
    </message>
    <message>
        <source>Не вдається перевести базу даних у монопольний режим!
Можливо під&apos;єднані інші користувачі.</source>
        <translation>Не удаётся перевести базу данных в монопольный режим!
Возможно, подключены другие пользователи.</translation>
    </message>
    <message>
        <source>Не вдається створити архівну копію БД!
Корегування БД перервано!</source>
        <translation>Не удаётся создать архивную копию БД!
Корректировка БД прервана!</translation>
    </message>
    <message>
        <source>Переведення БД в монопольний режим...</source>
        <translation>Перевод БД в монопольный режим...</translation>
    </message>
    <message>
        <source>Спробувати ще раз?</source>
        <translation>Попробовать ещё раз?</translation>
    </message>
    <message>
        <source>Список користувачів, що під&apos;єднані до бази даних:
</source>
        <translation>Список пользователей, подключённых к базе данных:
</translation>
    </message>
    <message>
        <source>Для продовження оновлення,
всім іншим користувачам необхідно вийти з програми.
Продовжити?</source>
        <translation>Для продолжения обновления
всем остальным пользователям необходимо выйти из программы.
Продолжить?</translation>
    </message>
    <message>
        <source>Зачекайте... Відбувається корегування бази (.gdb &gt;&gt;&gt; .gbk)</source>
        <translation>Подождите... Выполняется корректировка базы (.gdb &gt;&gt;&gt; .gbk)</translation>
    </message>
    <message>
        <source>Зачекайте... Відбувається корегування бази (.gdb &lt;&lt;&lt; .gbk)</source>
        <translation>Подождите... Выполняется корректировка базы (.gdb &lt;&lt;&lt; .gbk)</translation>
    </message>
    <message>
        <source>Не вдалося замінити файл %1: %2</source>
        <translation>Не удалось заменить файл %1: %2</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip-архивы (*.zip)</translation>
    </message>
    <message>
        <source>Не можливо створити каталог %1!</source>
        <translation>Невозможно создать каталог %1!</translation>
    </message>
    <message>
        <source>Примітка або опис бази даних</source>
        <translation>Примечание или описание базы данных</translation>
    </message>
    <message>
        <source>Перезаписати файл %1?</source>
        <translation>Перезаписать файл %1?</translation>
    </message>
    <message>
        <source>Ви можете зробити відновлення тільки для локальної бази даних!</source>
        <translation>Восстановление можно выполнить только для локальной базы данных!</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar)</source>
        <translation>Архивы (*.zip *.7z *.rar)</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не існує!</source>
        <translation>Файл &quot;%1&quot; не существует!</translation>
    </message>
    <message>
        <source>Зберегти зміни поточної бази?</source>
        <translation>Сохранить изменения текущей базы?</translation>
    </message>
    <message>
        <source>Не вдалося створити тимчасовий каталог біля файлу %1</source>
        <translation>Не удалось создать временный каталог рядом с файлом %1</translation>
    </message>
    <message>
        <source>В архіві %1 має бути один файл бази даних, а знайдено %2.</source>
        <translation>В архиве %1 должен быть один файл базы данных, а найдено %2.</translation>
    </message>
    <message>
        <source>Файл %1 з архіву %2 не є базою даних.</source>
        <translation>Файл %1 из архива %2 не является базой данных.</translation>
    </message>
    <message>
        <source>Не вдалося створити місячний архів %1: %2</source>
        <translation>Не удалось создать месячный архив %1: %2</translation>
    </message>
    <message>
        <source>Не вдається з&apos;єднатися з базою даних!</source>
        <translation>Не удаётся соединиться с базой данных!</translation>
    </message>
    <message>
        <source>Зентрав вже запущений</source>
        <translation>Зентрав уже запущен</translation>
    </message>
    <message>
        <source>Форма №47 відсутня в БД!</source>
        <translation>Форма №47 отсутствует в БД!</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту:</source>
        <translation>Ошибка при выполнении запроса:</translation>
    </message>
    <message>
        <source>Довідник типів ЛПЗ відсутній в БД!</source>
        <translation>Справочник типов ЛПУ отсутствует в БД!</translation>
    </message>
    <message>
        <source>При здійсненні операції виникла помилка!</source>
        <translation>При выполнении операции возникла ошибка!</translation>
    </message>
    <message>
        <source>Код: </source>
        <translation>Код: </translation>
    </message>
    <message>
        <source>Повідомлення:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Відсутній резервний файл!</source>
        <translation>Отсутствует резервный файл!</translation>
    </message>
    <message>
        <source>Не вдалося повернути базу даних %1 у звичайний режим.</source>
        <translation>Не удалось вернуть базу данных %1 в обычный режим.</translation>
    </message>
    <message>
        <source>При виконанні операції вібулася помилка!</source>
        <translation>При выполнении операции произошла ошибка!</translation>
    </message>
    <message>
        <source>Операція не виконана!</source>
        <translation>Операция не выполнена!</translation>
    </message>
    <message>
        <source>Виникла помилка при відновлені бази даних!</source>
        <translation>Возникла ошибка при восстановлении базы данных!</translation>
    </message>
    <message>
        <source>Критичка помилка при відновленні бази даних!
<byte value="xd"/>Адміністратор БД має відновити базу з бекапу, або перейменувати базу, що була відновлена в тестовому режимі (знаходиться там же де і основна база, до її імені додано розширення &apos;.bak&apos;)</source>
        <translation>Критическая ошибка при восстановлении базы данных!
<byte value="xd"/>Администратор БД должен восстановить базу из резервной копии или переименовать базу, восстановленную в тестовом режиме (находится там же, где и основная база, к её имени добавлено расширение &apos;.bak&apos;)</translation>
    </message>
    <message>
        <source>Не вдається виконати оновлення таблиці &quot;Empty&quot;!</source>
        <translation>Не удаётся выполнить обновление таблицы &quot;Empty&quot;!</translation>
    </message>
    <message>
        <source>Не вдається перевірити дані таблиці &quot;Empty&quot;!</source>
        <translation>Не удаётся проверить данные таблицы &quot;Empty&quot;!</translation>
    </message>
    <message>
        <source>Оновлення програми було проведено невдало!
Спробуйте повторити процедуру оновлення. У разі повторної невдачі, зверніться до технічної підтримки.</source>
        <translation>Обновление программы было проведено неудачно!
Попробуйте повторить процедуру обновления. В случае повторной неудачи обратитесь в техническую поддержку.</translation>
    </message>
    <message>
        <source>Тел. </source>
        <translation>Тел. </translation>
    </message>
    <message>
        <source>Причиною невдалого оновлення може бути антивірус, наприклад Аваст.
Детальніше, про антивірус Аваст, дивіться посібник користувача, пункт №5.</source>
        <translation>Причиной неудачного обновления может быть антивирус, например Avast.
Подробнее об антивирусе Avast смотрите руководство пользователя, пункт №5.</translation>
    </message>
    <message>
        <source>Знайдено нову версію програми. Встановити оновлення?</source>
        <translation>Найдена новая версия программы. Установить обновление?</translation>
    </message>
    <message>
        <source>Давно не відбувалось корегування бази даних.
Для виконаня корегування - увійдіть до програми під користовачем SYSDBA?</source>
        <translation>Давно не выполнялась корректировка базы данных.
Для выполнения корректировки войдите в программу под пользователем SYSDBA.</translation>
    </message>
    <message>
        <source>Давно не відбувалось корегування бази даних.
Виконати корегування?</source>
        <translation>Давно не выполнялась корректировка базы данных.
Выполнить корректировку?</translation>
    </message>
    <message>
        <source>Рік звітності встановлений в програмі відрізняється від встановленого на комп’ютері!
Змінити рік звітності в програмі?</source>
        <translation>Отчётный год, установленный в программе, отличается от установленного на компьютере!
Изменить отчётный год в программе?</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту : </source>
        <translation>Ошибка при выполнении запроса : </translation>
    </message>
    <message>
        <source>У базі даних знайдено таблиці, опис яких відсутній у довіднику таблиць!

Таблиці: %1.

Всього знайдено таблиць: %2.

Повний список таблиць, опис яких відсутній в довіднику таблиць, можна переглянути
(та видалити ці таблиці) по команді «Перевірка бази даних», у меню «Сервіс».

Видалити ці таблиці з бази даних?</source>
        <translation>В базе данных найдены таблицы, описание которых отсутствует в справочнике таблиц!

Таблицы: %1.

Всего найдено таблиц: %2.

Полный список таблиц, описание которых отсутствует в справочнике таблиц, можно просмотреть
(и удалить эти таблицы) по команде «Проверка базы данных» в меню «Сервис».

Удалить эти таблицы из базы данных?</translation>
    </message>
    <message>
        <source>Помилка при видаленні таблиць!</source>
        <translation>Ошибка при удалении таблиц!</translation>
    </message>
    <message>
        <source>Перестворення таблиць %1 було перервано. Його завершено, рядки таблиць збережено.</source>
        <translation>Пересоздание таблиц %1 было прервано. Оно завершено, строки таблиц сохранены.</translation>
    </message>
    <message>
        <source>Не вдалось завершити перерване перестворення таблиць. Їх рядки збережено в базі даних окремо, і їх буде повернуто під час наступного запуску програми.</source>
        <translation>Не удалось завершить прерванное пересоздание таблиц. Их строки сохранены в базе данных отдельно и будут возвращены при следующем запуске программы.</translation>
    </message>
    <message>
        <source>не вибрано жодної таблиці</source>
        <translation>не выбрано ни одной таблицы</translation>
    </message>
    <message>
        <source>(частк.)</source>
        <translation>(частич.)</translation>
    </message>
    <message>
        <source>Таблиці даних</source>
        <translation>Таблицы данных</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Автоматично підтверджувати зміни</source>
        <translation>Автоматически подтверждать изменения</translation>
    </message>
    <message>
        <source>Показувати відмічені рядки в першу чергу</source>
        <translation>Показывать отмеченные строки в первую очередь</translation>
    </message>
    <message>
        <source>Послідовна нумерація рядків</source>
        <translation>Последовательная нумерация строк</translation>
    </message>
    <message>
        <source>Таблиць</source>
        <translation>Таблиц</translation>
    </message>
    <message>
        <source>Показників</source>
        <translation>Показателей</translation>
    </message>
    <message>
        <source>Дозволяти короткий код для таблиць показників (від 5 символів)</source>
        <translation>Разрешать короткий код для таблиц показателей (от 5 символов)</translation>
    </message>
    <message>
        <source>Ширина номера та найменування рядка</source>
        <translation>Ширина номера и наименования строки</translation>
    </message>
    <message>
        <source>Ширина стовпців даних</source>
        <translation>Ширина столбцов данных</translation>
    </message>
    <message>
        <source>№ п/п:</source>
        <translation>№ п/п:</translation>
    </message>
    <message>
        <source>Найменування:</source>
        <translation>Наименование:</translation>
    </message>
    <message>
        <source>з довідника таблиць</source>
        <translation>из справочника таблиц</translation>
    </message>
    <message>
        <source>автопідбір</source>
        <translation>автоподбор</translation>
    </message>
    <message>
        <source>з довідника стовпців</source>
        <translation>из справочника столбцов</translation>
    </message>
    <message>
        <source>пропорційно довжині графи</source>
        <translation>пропорционально длине графы</translation>
    </message>
    <message>
        <source>фіксована ширина (знаків)</source>
        <translation>фиксированная ширина (знаков)</translation>
    </message>
    <message>
        <source>Розташування бази даних</source>
        <translation>Расположение базы данных</translation>
    </message>
    <message>
        <source>Робоча папка. Куди встановлена програма.</source>
        <translation>Рабочая папка. Куда установлена программа.</translation>
    </message>
    <message>
        <source>Файл на цьому комп’ютері або сервер/порт:файл</source>
        <translation>Файл на этом компьютере или сервер/порт:файл</translation>
    </message>
    <message>
        <source>Вказаний шлях до бази співпадає з шляхом до робочої папки.
Налаштування, Робоча папка, буде встановлено автоматично.</source>
        <translation>Указанный путь к базе совпадает с путём к рабочей папке.
Настройка «Рабочая папка» будет установлена автоматически.</translation>
    </message>
    <message>
        <source>БД формату Firebird, Interbase (*.fdb, *.gdb)</source>
        <translation>БД формата Firebird, Interbase (*.fdb, *.gdb)</translation>
    </message>
    <message>
        <source>Загальні</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Не запитувати пароль</source>
        <translation>Не запрашивать пароль</translation>
    </message>
    <message>
        <source>Дозволити редагування довідників</source>
        <translation>Разрешить редактирование справочников</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Російська</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Азербайджанська</source>
        <translation>Азербайджанский</translation>
    </message>
    <message>
        <source>Мова інтерфейсу зміниться при наступному вході в програму!</source>
        <translation>Язык интерфейса изменится при следующем входе в программу!</translation>
    </message>
    <message>
        <source>Періодичність корегування (днів):</source>
        <translation>Периодичность корректировки (дней):</translation>
    </message>
    <message>
        <source>Дата останнього корегування:</source>
        <translation>Дата последней корректировки:</translation>
    </message>
    <message>
        <source>Перевіряти на наявність оновлень програми при вході</source>
        <translation>Проверять наличие обновлений программы при входе</translation>
    </message>
    <message>
        <source>Перевіряти на наявність оновлень довідників при вході</source>
        <translation>Проверять наличие обновлений справочников при входе</translation>
    </message>
    <message>
        <source>Показувати шлях до робочої папки в шапці програми</source>
        <translation>Показывать путь к рабочей папке в заголовке программы</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Офісний пакет</source>
        <translation>Офисный пакет</translation>
    </message>
    <message>
        <source>Активація перегляду/редагування при старті програми</source>
        <translation>Активация просмотра/редактирования при старте программы</translation>
    </message>
    <message>
        <source>Запит пароля</source>
        <translation>Запрос пароля</translation>
    </message>
    <message>
        <source>Введіть пароль</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Ключові реквізити таблиць</source>
        <translation>Ключевые реквизиты таблиц</translation>
    </message>
    <message>
        <source>Необхідно обрати область, групу і територію!</source>
        <translation>Необходимо выбрать область, группу и территорию!</translation>
    </message>
    <message>
        <source>Рівень обробки інформації</source>
        <translation>Уровень обработки информации</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Фільтра дерева форм і показників</source>
        <translation>Фильтр дерева форм и показателей</translation>
    </message>
    <message>
        <source>Показувати підрозділи</source>
        <translation>Показывать подразделения</translation>
    </message>
    <message>
        <source>Показувати тільки обраний заклад</source>
        <translation>Показывать только выбранное учреждение</translation>
    </message>
    <message>
        <source>Назва кореневого вузлу:</source>
        <translation>Название корневого узла:</translation>
    </message>
    <message>
        <source>Спільні для всіх вікон</source>
        <translation>Общие для всех окон</translation>
    </message>
    <message>
        <source>Обласний</source>
        <translation>Областной</translation>
    </message>
    <message>
        <source>Районний</source>
        <translation>Районный</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Подразделение:</translation>
    </message>
    <message>
        <source>Правка...</source>
        <translation>Правка...</translation>
    </message>
    <message>
        <source>Форми: </source>
        <translation>Формы: </translation>
    </message>
    <message>
        <source>Показники: </source>
        <translation>Показатели: </translation>
    </message>
    <message>
        <source>Розмір шрифтів та зовнішній вигляд</source>
        <translation>Размер шрифтов и внешний вид</translation>
    </message>
    <message>
        <source>Колір</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Тест шрифта заголовків стовпців</source>
        <translation>Тест шрифта заголовков столбцов</translation>
    </message>
    <message>
        <source>Тест шрифта області даних</source>
        <translation>Тест шрифта области данных</translation>
    </message>
    <message>
        <source>Черезрядкове розфарбування:</source>
        <translation>Чередование цвета строк:</translation>
    </message>
    <message>
        <source>Рядки таблиць</source>
        <translation>Строки таблиц</translation>
    </message>
    <message>
        <source>Розмір шрифта:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>Шрифти таблиць</source>
        <translation>Шрифты таблиц</translation>
    </message>
    <message>
        <source>Автоматичне збільшення шрифта</source>
        <translation>Автоматическое увеличение шрифта</translation>
    </message>
    <message>
        <source>Заголовки стовпців...</source>
        <translation>Заголовки столбцов...</translation>
    </message>
    <message>
        <source>Область даних...</source>
        <translation>Область данных...</translation>
    </message>
    <message>
        <source>Висота рядка:</source>
        <translation>Высота строки:</translation>
    </message>
    <message>
        <source>По замовчуванню</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Показувати код</source>
        <translation>Показывать код</translation>
    </message>
    <message>
        <source>Розташування коду</source>
        <translation>Расположение кода</translation>
    </message>
    <message>
        <source>Праворуч у дужках</source>
        <translation>Справа в скобках</translation>
    </message>
    <message>
        <source>Ліворуч</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Сортування</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>По коду</source>
        <translation>По коду</translation>
    </message>
    <message>
        <source>По назві</source>
        <translation>По названию</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Дерево ЛПУ</translation>
    </message>
    <message>
        <source>По № п/п</source>
        <translation>По № п/п</translation>
    </message>
    <message>
        <source>Вибрати для всіх сортування:</source>
        <translation>Выбрать для всех сортировку:</translation>
    </message>
    <message>
        <source>Для всіх:</source>
        <translation>Для всех:</translation>
    </message>
    <message>
        <source>Відмітити</source>
        <translation>Отметить</translation>
    </message>
    <message>
        <source>Зняти відмітку</source>
        <translation>Снять отметку</translation>
    </message>
    <message>
        <source>Дерево таблиць</source>
        <translation>Дерево таблиц</translation>
    </message>
    <message>
        <source>Дерево розрізів</source>
        <translation>Дерево разрезов</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Алгоритми форми №47</source>
        <translation>Алгоритмы формы №47</translation>
    </message>
    <message>
        <source>Алгоритми горизонтального контролю</source>
        <translation>Алгоритмы горизонтального контроля</translation>
    </message>
    <message>
        <source>Алгоритми вертикального контролю</source>
        <translation>Алгоритмы вертикального контроля</translation>
    </message>
    <message>
        <source>Алгоритми міжтабличного контролю</source>
        <translation>Алгоритмы межтабличного контроля</translation>
    </message>
    <message>
        <source>Алгоритми міжформового контролю</source>
        <translation>Алгоритмы межформенного контроля</translation>
    </message>
    <message>
        <source>Таблиці для яких відсутній опис у довідниках</source>
        <translation>Таблицы, для которых отсутствует описание в справочниках</translation>
    </message>
    <message>
        <source>Таблиці з подвійними рядками</source>
        <translation>Таблицы с двойными строками</translation>
    </message>
    <message>
        <source>Таблиці з неправильною структурою</source>
        <translation>Таблицы с неправильной структурой</translation>
    </message>
    <message>
        <source>Враховувати розріз &quot;Україна&quot;,
як помилковий</source>
        <translation>Учитывать разрез &quot;Украина&quot;
как ошибочный</translation>
    </message>
    <message>
        <source>Таблиці з рядками відсутніми у довіднику</source>
        <translation>Таблицы со строками, отсутствующими в справочнике</translation>
    </message>
    <message>
        <source>Враховувати таблиці показників</source>
        <translation>Учитывать таблицы показателей</translation>
    </message>
    <message>
        <source>Помилка при виделенні таблиці, що не має опису в базі</source>
        <translation>Ошибка при удалении таблицы, не имеющей описания в базе</translation>
    </message>
    <message>
        <source>Відсутні права!</source>
        <translation>Отсутствуют права!</translation>
    </message>
    <message>
        <source>Ім&apos;я користувача повинно складатися лише з латинських літер, цифр або символу &apos;_&apos;</source>
        <translation>Имя пользователя должно состоять только из латинских букв, цифр или символа &apos;_&apos;</translation>
    </message>
    <message>
        <source>та починатися з латинської літери!</source>
        <translation>и начинаться с латинской буквы!</translation>
    </message>
    <message>
        <source>Паролі не співпадають!</source>
        <translation>Пароли не совпадают!</translation>
    </message>
    <message>
        <source>Пароль не може бути пустим!</source>
        <translation>Пароль не может быть пустым!</translation>
    </message>
    <message>
        <source>Не збережено, дані не змінено</source>
        <translation>Не сохранено, данные не изменены</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не є числом. Вираз %2</source>
        <translation>Значение &quot;%1&quot; не является числом. Выражение %2</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не є цілим числом.</source>
        <translation>Значение &quot;%1&quot; не является целым числом.</translation>
    </message>
    <message>
        <source>Помилка синтаксису. Вираз: %1</source>
        <translation>Ошибка синтаксиса. Выражение: %1</translation>
    </message>
    <message>
        <source>Для таблиці %1 рядка %2, графи %3 признак %4 алгоритм вже існує.</source>
        <translation>Для таблицы %1 строки %2, графы %3 признак %4 алгоритм уже существует.</translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Графа</source>
        <translation>Графа</translation>
    </message>
    <message>
        <source>Признак</source>
        <translation>Признак</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Алгоритм</translation>
    </message>
    <message>
        <source>Довідник алгоритмів форми №47</source>
        <translation>Справочник алгоритмов формы №47</translation>
    </message>
    <message>
        <source>0 - Всі графи</source>
        <translation>0 - Все графы</translation>
    </message>
    <message>
        <source>Зачакайте, будь ласка. Таблиця %1, рядок %2/%3, графа %4/%5</source>
        <translation>Подождите, пожалуйста. Таблица %1, строка %2/%3, графа %4/%5</translation>
    </message>
    <message>
        <source>%1, розріз %2</source>
        <translation>%1, разрез %2</translation>
    </message>
    <message>
        <source>Початок формування: </source>
        <translation>Начало формирования: </translation>
    </message>
    <message>
        <source>Кінець формування: </source>
        <translation>Конец формирования: </translation>
    </message>
    <message>
        <source>Жодна з таблиць не вибрана!</source>
        <translation>Ни одна из таблиц не выбрана!</translation>
    </message>
    <message>
        <source>Таблиця %1 не створена.</source>
        <translation>Таблица %1 не создана.</translation>
    </message>
    <message>
        <source>Помилка розрахунку графи %1. Максимальна к-ть граф %2</source>
        <translation>Ошибка расчёта графы %1. Максимальное кол-во граф %2</translation>
    </message>
    <message>
        <source>В алгоритмі не вказано графу.</source>
        <translation>В алгоритме не указана графа.</translation>
    </message>
    <message>
        <source>Помилка розрахунку рядка %1. Максимальна к-ть рядків %2</source>
        <translation>Ошибка расчёта строки %1. Максимальное кол-во строк %2</translation>
    </message>
    <message>
        <source>Відсутня умова з типом ЛПЗ в рядку %1 графі 1</source>
        <translation>Отсутствует условие с типом ЛПУ в строке %1 графе 1</translation>
    </message>
    <message>
        <source>Сформовано</source>
        <translation>Сформировано</translation>
    </message>
    <message>
        <source>Початок розрахунку</source>
        <translation>Начало расчёта</translation>
    </message>
    <message>
        <source>Тривалість:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Обробка таблиці %1</source>
        <translation>Подождите, пожалуйста. Обработка таблицы %1</translation>
    </message>
    <message>
        <source>В таблиці %1 менше стовпців, ніж описано в довіднику таблиць або в макеті!</source>
        <translation>В таблице %1 меньше столбцов, чем описано в справочнике таблиц или в макете!</translation>
    </message>
    <message>
        <source>Розрахунок рядка %1</source>
        <translation>Расчёт строки %1</translation>
    </message>
    <message>
        <source>Показник %1, форма %2 відсутній в довіднику</source>
        <translation>Показатель %1, форма %2 отсутствует в справочнике</translation>
    </message>
    <message>
        <source>В макеті таблиці %1 більше стовпців ніж описано в довіднику таблиць!</source>
        <translation>В макете таблицы %1 больше столбцов, чем описано в справочнике таблиц!</translation>
    </message>
    <message>
        <source>Розрахунок показників завершено</source>
        <translation>Расчёт показателей завершён</translation>
    </message>
    <message>
        <source>Помилка при обчисленні рядка: %1</source>
        <translation>Ошибка при вычислении строки: %1</translation>
    </message>
    <message>
        <source>Таблиця відсутня</source>
        <translation>Таблица отсутствует</translation>
    </message>
    <message>
        <source>Різницю не розраховано</source>
        <translation>Разница не рассчитана</translation>
    </message>
    <message>
        <source>Таблиця %1 вже містить записи з реквізитами результата!</source>
        <translation>Таблица %1 уже содержит записи с реквизитами результата!</translation>
    </message>
    <message>
        <source>. Збереження скасовано користувачем.</source>
        <translation>. Сохранение отменено пользователем.</translation>
    </message>
    <message>
        <source>. Існуючі записи замінено.</source>
        <translation>. Существующие записи заменены.</translation>
    </message>
    <message>
        <source>. Дані збережено.</source>
        <translation>. Данные сохранены.</translation>
    </message>
    <message>
        <source>Дані присутні</source>
        <translation>Данные присутствуют</translation>
    </message>
    <message>
        <source>Таблиця 1</source>
        <translation>Таблица 1</translation>
    </message>
    <message>
        <source>Таблиця 2</source>
        <translation>Таблица 2</translation>
    </message>
    <message>
        <source>. Не збережено, дані не змінено. </source>
        <translation>. Не сохранено, данные не изменены. </translation>
    </message>
    <message>
        <source>Не вдається перевірити унікальність реквізитів зводу!</source>
        <translation>Не удаётся проверить уникальность реквизитов свода!</translation>
    </message>
    <message>
        <source>Збереження зводу...</source>
        <translation>Сохранение свода...</translation>
    </message>
    <message>
        <source>Таблиця вже містить дані!</source>
        <translation>Таблица уже содержит данные!</translation>
    </message>
    <message>
        <source>Збереження пропущено.</source>
        <translation>Сохранение пропущено.</translation>
    </message>
    <message>
        <source>Не вдається зберегти звід!</source>
        <translation>Не удаётся сохранить свод!</translation>
    </message>
    <message>
        <source>Рівень</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Не вдається сформувати звід!</source>
        <translation>Не удаётся сформировать свод!</translation>
    </message>
    <message>
        <source>Не вдається отримати складові рівня зводу!</source>
        <translation>Не удаётся получить составляющие уровня свода!</translation>
    </message>
    <message>
        <source>Рівень зводу</source>
        <translation>Уровень свода</translation>
    </message>
    <message>
        <source>Форма: </source>
        <translation>Форма: </translation>
    </message>
    <message>
        <source>Відсутні вузли на рівні даних!</source>
        <translation>Отсутствуют узлы на уровне данных!</translation>
    </message>
    <message>
        <source>Не вибрано жодного розрізу рівня даних!</source>
        <translation>Не выбрано ни одного разреза уровня данных!</translation>
    </message>
    <message>
        <source>Не сформовано, дані не змінено: </source>
        <translation>Не сформировано, данные не изменены: </translation>
    </message>
    <message>
        <source>Не сформовано, дані не змінено</source>
        <translation>Не сформировано, данные не изменены</translation>
    </message>
    <message>
        <source>Звідна таблиця %1 вже містить дані!</source>
        <translation>Сводная таблица %1 уже содержит данные!</translation>
    </message>
    <message>
        <source>Попередні дані видалено. Сформовано</source>
        <translation>Предыдущие данные удалены. Сформировано</translation>
    </message>
    <message>
        <source>Скасовано користувачем. Цей та наступні зводи не змінено</source>
        <translation>Отменено пользователем. Этот и следующие своды не изменены</translation>
    </message>
    <message>
        <source>Формувати</source>
        <translation>Формировать</translation>
    </message>
    <message>
        <source>Формувати звід на екран</source>
        <translation>Формировать свод на экран</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Формировать в файл</translation>
    </message>
    <message>
        <source>Формувати звід в файл</source>
        <translation>Формировать свод в файл</translation>
    </message>
    <message>
        <source>Формувати і зберегти</source>
        <translation>Формировать и сохранить</translation>
    </message>
    <message>
        <source>Формувати звід із збереженням</source>
        <translation>Формировать свод с сохранением</translation>
    </message>
    <message>
        <source>Формування пустих зводів в файл</source>
        <translation>Формирование пустых сводов в файл</translation>
    </message>
    <message>
        <source>Збереження пустих зводів</source>
        <translation>Сохранение пустых сводов</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; вже містить записи, ключові реквізити яких,<byte value="xd"/>співпадають із зведеними даними!</source>
        <translation>%1 &quot;%2&quot; уже содержит записи, ключевые реквизиты которых<byte value="xd"/>совпадают со сводными данными!</translation>
    </message>
    <message>
        <source>Реквізити зводу:</source>
        <translation>Реквизиты свода:</translation>
    </message>
    <message>
        <source>сформовано</source>
        <translation>сформировано</translation>
    </message>
    <message>
        <source>Підтвердження збереження зводу</source>
        <translation>Подтверждение сохранения свода</translation>
    </message>
    <message>
        <source>АБВГДЕЄЖЗИІЙКЛМНОПРСТУФХЦЧШЩЬЮЯ</source>
        <comment>the 31 letters that label the columns, in order</comment>
        <translation>АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЫЬЭЮЯ</translation>
    </message>
    <message>
        <source>січня</source>
        <comment>genitive month name in a date</comment>
        <translation>января</translation>
    </message>
    <message>
        <source>лютого</source>
        <comment>genitive month name in a date</comment>
        <translation>февраля</translation>
    </message>
    <message>
        <source>березня</source>
        <comment>genitive month name in a date</comment>
        <translation>марта</translation>
    </message>
    <message>
        <source>квітня</source>
        <comment>genitive month name in a date</comment>
        <translation>апреля</translation>
    </message>
    <message>
        <source>травня</source>
        <comment>genitive month name in a date</comment>
        <translation>мая</translation>
    </message>
    <message>
        <source>червня</source>
        <comment>genitive month name in a date</comment>
        <translation>июня</translation>
    </message>
    <message>
        <source>липня</source>
        <comment>genitive month name in a date</comment>
        <translation>июля</translation>
    </message>
    <message>
        <source>серпня</source>
        <comment>genitive month name in a date</comment>
        <translation>августа</translation>
    </message>
    <message>
        <source>вересня</source>
        <comment>genitive month name in a date</comment>
        <translation>сентября</translation>
    </message>
    <message>
        <source>жовтня</source>
        <comment>genitive month name in a date</comment>
        <translation>октября</translation>
    </message>
    <message>
        <source>листопада</source>
        <comment>genitive month name in a date</comment>
        <translation>ноября</translation>
    </message>
    <message>
        <source>грудня</source>
        <comment>genitive month name in a date</comment>
        <translation>декабря</translation>
    </message>
    <message>
        <source>Група</source>
        <comment>group of indicators</comment>
        <translation>Группа</translation>
    </message>
    <message>
        <source>В результаті оновлення дані в довідниках буде повністю або частково змінено.
<byte value="xd"/>Список довідників, що оновлюються:</source>
        <translation>В результате обновления данные в справочниках будут полностью или частично изменены.
<byte value="xd"/>Список обновляемых справочников:</translation>
    </message>
    <message>
        <source>Перед оновленям наявні дані у довідниках будуть видалені.</source>
        <translation>Перед обновлением имеющиеся данные в справочниках будут удалены.</translation>
    </message>
    <message>
        <source>Перед оновленням буде видалено дані по таким формам: </source>
        <translation>Перед обновлением будут удалены данные по следующим формам: </translation>
    </message>
    <message>
        <source>При оновлені нові записи будуть додані до наявного вмісту довідників.</source>
        <translation>При обновлении новые записи будут добавлены к имеющемуся содержимому справочников.</translation>
    </message>
    <message>
        <source>При збігу записів буде виводитись запит користувачеві.</source>
        <translation>При совпадении записей пользователю будет выводиться запрос.</translation>
    </message>
    <message>
        <source>При збігу записів у довідниках будуть записані нові записи.</source>
        <translation>При совпадении записей в справочниках будут записаны новые записи.</translation>
    </message>
    <message>
        <source>При збігу записів у довідниках будуть збережені старі записи.</source>
        <translation>При совпадении записей в справочниках будут сохранены старые записи.</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Не знайдено файл: </source>
        <translation>Не найден файл: </translation>
    </message>
    <message>
        <source>Невірний параметр у : </source>
        <translation>Неверный параметр в : </translation>
    </message>
    <message>
        <source>Оновлення довідників перервано: </source>
        <translation>Обновление справочников прервано: </translation>
    </message>
    <message>
        <source>Оновлення довідників перервано.</source>
        <translation>Обновление справочников прервано.</translation>
    </message>
    <message>
        <source>Початок імпорту довідників.</source>
        <translation>Начало импорта справочников.</translation>
    </message>
    <message>
        <source>Імпорт довідників скасовано.</source>
        <translation>Импорт справочников отменён.</translation>
    </message>
    <message>
        <source>Імпорт довідників виконано.</source>
        <translation>Импорт справочников выполнен.</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (Область)...</source>
        <translation>Импорт ЛПУ (область)...</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (Група)...</source>
        <translation>Импорт ЛПУ (группа)...</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (Територія)...</source>
        <translation>Импорт ЛПУ (территория)...</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (ЛПЗ)...</source>
        <translation>Импорт ЛПУ (ЛПУ)...</translation>
    </message>
    <message>
        <source>Архівування бази.</source>
        <translation>Архивирование базы.</translation>
    </message>
    <message>
        <source>Початок бекапу.</source>
        <translation>Начало резервного копирования.</translation>
    </message>
    <message>
        <source>Помилка при бекапі: </source>
        <translation>Ошибка при резервном копировании: </translation>
    </message>
    <message>
        <source>Бекап виконано.</source>
        <translation>Резервное копирование выполнено.</translation>
    </message>
    <message>
        <source>Початок відновлення з бекапу.</source>
        <translation>Начало восстановления из резервной копии.</translation>
    </message>
    <message>
        <source>Помилка при відновленні з бекапу: </source>
        <translation>Ошибка при восстановлении из резервной копии: </translation>
    </message>
    <message>
        <source>Відновлення виконано.</source>
        <translation>Восстановление выполнено.</translation>
    </message>
    <message>
        <source>Архів не містить файлу бази %1.</source>
        <translation>Архив не содержит файла базы %1.</translation>
    </message>
    <message>
        <source>Помилка при переіменуванні файлу </source>
        <translation>Ошибка при переименовании файла </translation>
    </message>
    <message>
        <source>База має бути відновлена з бекапу.<byte value="xd"/>
</source>
        <translation>База должна быть восстановлена из резервной копии.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Відновити?</source>
        <translation>Восстановить?</translation>
    </message>
    <message>
        <source>Помилка при відновленні бази!</source>
        <translation>Ошибка при восстановлении базы!</translation>
    </message>
    <message>
        <source>Стоврення резервної копії бази.</source>
        <translation>Создание резервной копии базы.</translation>
    </message>
    <message>
        <source>Не вдалося зробити архів бази!</source>
        <translation>Не удалось создать архив базы!</translation>
    </message>
    <message>
        <source>Не вдалося зробити бекап бази!</source>
        <translation>Не удалось создать резервную копию базы!</translation>
    </message>
    <message>
        <source>Архів з базою відсутній!<byte value="xd"/>
Зверніться до адміністратора. База може бути відновлена з бекапу.</source>
        <translation>Архив с базой отсутствует!<byte value="xd"/>
Обратитесь к администратору. База может быть восстановлена из резервной копии.</translation>
    </message>
    <message>
        <source>Помилка при розархівуванні архіву </source>
        <translation>Ошибка при распаковке архива </translation>
    </message>
    <message>
        <source>Відновлення бази пройшло успішно!</source>
        <translation>Восстановление базы прошло успешно!</translation>
    </message>
    <message>
        <source>Помилка при перевірці наявної версії бази!</source>
        <translation>Ошибка при проверке имеющейся версии базы!</translation>
    </message>
    <message>
        <source>Минуле оновлення структури бази пройшло з помилками!<byte value="xd"/>
Буде запущена процедура відновлення старої бази.</source>
        <translation>Прошлое обновление структуры базы прошло с ошибками!<byte value="xd"/>
Будет запущена процедура восстановления старой базы.</translation>
    </message>
    <message>
        <source>Помилка при перевірці наявної версії довідників!</source>
        <translation>Ошибка при проверке имеющейся версии справочников!</translation>
    </message>
    <message>
        <source>Минуле оновлення довідників пройшло з помилками!<byte value="xd"/>
Буде запущена процедура відновлення старої бази.</source>
        <translation>Прошлое обновление справочников прошло с ошибками!<byte value="xd"/>
Будет запущена процедура восстановления старой базы.</translation>
    </message>
    <message>
        <source>Встановлений сервер Firebird повинен бути версії 3.0!<byte value="xd"/>
Версія вашого сервера - %1.</source>
        <translation>Установленный сервер Firebird должен быть версии 3.0!<byte value="xd"/>
Версия вашего сервера - %1.</translation>
    </message>
    <message>
        <source>Потрібно оновити базу даних для роботи з новою версією сервера.<byte value="xd"/>
Перетворення бази цієї версії програмою не підтримується.</source>
        <translation>Необходимо обновить базу данных для работы с новой версией сервера.<byte value="xd"/>
Преобразование базы этой версии программой не поддерживается.</translation>
    </message>
    <message>
        <source>Для роботи нової версії програми, буде створено необхідні об&apos;єкти у базі!</source>
        <translation>Для работы новой версии программы в базе будут созданы необходимые объекты!</translation>
    </message>
    <message>
        <source>Сворення об&apos;єктів.</source>
        <translation>Создание объектов.</translation>
    </message>
    <message>
        <source>Початок процедури.</source>
        <translation>Начало процедуры.</translation>
    </message>
    <message>
        <source>Створення резервної копії бази.</source>
        <translation>Создание резервной копии базы.</translation>
    </message>
    <message>
        <source>Резервної копію бази створено.</source>
        <translation>Резервная копия базы создана.</translation>
    </message>
    <message>
        <source>Створено таблицю: V_PARAM_VALUES</source>
        <translation>Создана таблица: V_PARAM_VALUES</translation>
    </message>
    <message>
        <source>Додано параметр: db_ver</source>
        <translation>Добавлен параметр: db_ver</translation>
    </message>
    <message>
        <source>Додано параметр: spr_ver</source>
        <translation>Добавлен параметр: spr_ver</translation>
    </message>
    <message>
        <source>Кінець процедури.</source>
        <translation>Конец процедуры.</translation>
    </message>
    <message>
        <source>Встановленя скрипта оновлення: </source>
        <translation>Установка скрипта обновления: </translation>
    </message>
    <message>
        <source>Оновлення встановлено.</source>
        <translation>Обновление установлено.</translation>
    </message>
    <message>
        <source>Помилка при отриманні версії бази!</source>
        <translation>Ошибка при получении версии базы!</translation>
    </message>
    <message>
        <source>Невірний формат версії бази в таблиці!</source>
        <translation>Неверный формат версии базы в таблице!</translation>
    </message>
    <message>
        <source>Невірний формат версії програми!</source>
        <translation>Неверный формат версии программы!</translation>
    </message>
    <message>
        <source>Увага!
<byte value="xd"/>Версія бази вища за версію програми!</source>
        <translation>Внимание!
<byte value="xd"/>Версия базы выше версии программы!</translation>
    </message>
    <message>
        <source>Процедуру виконано.</source>
        <translation>Процедура выполнена.</translation>
    </message>
    <message>
        <source>Присутнє оновлення структури бази даних.
<byte value="xd"/>Для його встановлення увійдіть до програми під користувачем SYSDBA.</source>
        <translation>Имеется обновление структуры базы данных.
<byte value="xd"/>Для его установки войдите в программу под пользователем SYSDBA.</translation>
    </message>
    <message>
        <source>Зараз буде встановлено оновлення структури бази!</source>
        <translation>Сейчас будет установлено обновление структуры базы!</translation>
    </message>
    <message>
        <source>Встановлення: </source>
        <translation>Установка: </translation>
    </message>
    <message>
        <source>Помилка при виконанні файлу </source>
        <translation>Ошибка при выполнении файла </translation>
    </message>
    <message>
        <source>Не вірний формат версії бази в таблиці!</source>
        <translation>Неверный формат версии базы в таблице!</translation>
    </message>
    <message>
        <source>Скрипт %1 не підвищив версію бази (%2)!</source>
        <translation>Скрипт %1 не повысил версию базы (%2)!</translation>
    </message>
    <message>
        <source>Запуск та очікування: </source>
        <translation>Запуск и ожидание: </translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>Файл </translation>
    </message>
    <message>
        <source> відсутній!
<byte value="xd"/>Імпорт довідників не можливий.</source>
        <translation> отсутствует!
<byte value="xd"/>Импорт справочников невозможен.</translation>
    </message>
    <message>
        <source>Параметр відсутній</source>
        <translation>Параметр отсутствует</translation>
    </message>
    <message>
        <source>Підтвердження заміни довідників.</source>
        <translation>Подтверждение замены справочников.</translation>
    </message>
    <message>
        <source>Замінити встановлені довідники</source>
        <translation>Заменить установленные справочники</translation>
    </message>
    <message>
        <source>Версія: </source>
        <translation>Версия: </translation>
    </message>
    <message>
        <source>№: </source>
        <translation>№: </translation>
    </message>
    <message>
        <source> Дата: </source>
        <translation> Дата: </translation>
    </message>
    <message>
        <source>На нові довідники</source>
        <translation>На новые справочники</translation>
    </message>
    <message>
        <source>Увага: Версії довідників відрізняються.
<byte value="xd"/>Замінити довідники?</source>
        <translation>Внимание: Версии справочников отличаются.
<byte value="xd"/>Заменить справочники?</translation>
    </message>
    <message>
        <source>Для виконання процедури оновлення довідників, необхідно увійти в програму, як користвач - SYSDBA!</source>
        <translation>Для выполнения процедуры обновления справочников необходимо войти в программу как пользователь SYSDBA!</translation>
    </message>
    <message>
        <source>Помилка при імпорті довідників!</source>
        <translation>Ошибка при импорте справочников!</translation>
    </message>
    <message>
        <source>Помилка при встановленні нової версії довідників у базі!</source>
        <translation>Ошибка при установке новой версии справочников в базе!</translation>
    </message>
    <message>
        <source>Версія бази (</source>
        <translation>Версия базы (</translation>
    </message>
    <message>
        <source>) менша за мінімально можливу для даної версії програми (</source>
        <translation>) меньше минимально возможной для данной версии программы (</translation>
    </message>
    <message>
        <source>Помилка в описі версій на сайті: </source>
        <translation>Ошибка в описании версий на сайте: </translation>
    </message>
    <message>
        <source>Не вдалося загрузити файл: </source>
        <translation>Не удалось загрузить файл: </translation>
    </message>
    <message>
        <source>Не вдалося видалити файл: </source>
        <translation>Не удалось удалить файл: </translation>
    </message>
    <message>
        <source>Адреса оновлення має бути захищеною (https): </source>
        <translation>Адрес обновления должен быть защищённым (https): </translation>
    </message>
    <message>
        <source>Завеликий файл на сайті: </source>
        <translation>Слишком большой файл на сайте: </translation>
    </message>
    <message>
        <source>Помилка при з&apos;єднанні з сайтом: </source>
        <translation>Ошибка при соединении с сайтом: </translation>
    </message>
    <message>
        <source>Поточна программа: </source>
        <translation>Текущая программа: </translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Доступне оновлення для програми!</source>
        <translation>Доступно обновление для программы!</translation>
    </message>
    <message>
        <source>Провести процедуру оновлення?</source>
        <translation>Провести процедуру обновления?</translation>
    </message>
    <message>
        <source>На Вашому комп&apos;ютері вже встановлена остання версія програми.</source>
        <translation>На Вашем компьютере уже установлена последняя версия программы.</translation>
    </message>
    <message>
        <source>Провести процедуру оновлення все одно?</source>
        <translation>Провести процедуру обновления всё равно?</translation>
    </message>
    <message>
        <source>Не вдалось отримати останню версію програми.</source>
        <translation>Не удалось получить последнюю версию программы.</translation>
    </message>
    <message>
        <source>Оновлень програми Зентрав не знайдено.</source>
        <translation>Обновлений программы Зентрав не найдено.</translation>
    </message>
    <message>
        <source>Поточні довідники: </source>
        <translation>Текущие справочники: </translation>
    </message>
    <message>
        <source>Доступне оновлення для довідників!</source>
        <translation>Доступно обновление для справочников!</translation>
    </message>
    <message>
        <source>На Вашому комп&apos;ютері вже встановлена остання версія довідників.</source>
        <translation>На Вашем компьютере уже установлена последняя версия справочников.</translation>
    </message>
    <message>
        <source>Оновлень довідників не знайдено.</source>
        <translation>Обновлений справочников не найдено.</translation>
    </message>
    <message>
        <source>У ващій програмі вже встановлена остання версія довідників.</source>
        <translation>В вашей программе уже установлена последняя версия справочников.</translation>
    </message>
    <message>
        <source>Не вдалось отримати останню версію довідників.</source>
        <translation>Не удалось получить последнюю версию справочников.</translation>
    </message>
    <message>
        <source>Не вдається замінити файл: </source>
        <translation>Не удаётся заменить файл: </translation>
    </message>
    <message>
        <source>Початок програмного оновлення.</source>
        <translation>Начало программного обновления.</translation>
    </message>
    <message>
        <source>Вибраний файл не знайдено!</source>
        <translation>Выбранный файл не найден!</translation>
    </message>
    <message>
        <source>Не вдається знайти файл: </source>
        <translation>Не удаётся найти файл: </translation>
    </message>
    <message>
        <source>Не вдається створити директорію: </source>
        <translation>Не удаётся создать каталог: </translation>
    </message>
    <message>
        <source>Помилка під час розархівування пакету оновлення!</source>
        <translation>Ошибка во время распаковки пакета обновления!</translation>
    </message>
    <message>
        <source>Архів - не є пакетом оновлення!</source>
        <translation>Архив не является пакетом обновления!</translation>
    </message>
    <message>
        <source>Помилка при видаленні файлу!</source>
        <translation>Ошибка при удалении файла!</translation>
    </message>
    <message>
        <source>Версія оновлення в архіві (%1), менша версії оновлення програми (%2)!</source>
        <translation>Версия обновления в архиве (%1) меньше версии обновления программы (%2)!</translation>
    </message>
    <message>
        <source>Версія оновлення в архіві (%1), рівна версії оновлення програми (%2)!</source>
        <translation>Версия обновления в архиве (%1) равна версии обновления программы (%2)!</translation>
    </message>
    <message>
        <source>Продовжувати оновлення?</source>
        <translation>Продолжать обновление?</translation>
    </message>
    <message>
        <source>Запуск програми копіювання.</source>
        <translation>Запуск программы копирования.</translation>
    </message>
    <message>
        <source>Не вдається запустити програму копіювання: </source>
        <translation>Не удаётся запустить программу копирования: </translation>
    </message>
    <message>
        <source>Файл - </source>
        <translation>Файл - </translation>
    </message>
    <message>
        <source> - не знайдено!</source>
        <translation> - не найден!</translation>
    </message>
    <message>
        <source> - не є виконуваним!</source>
        <translation> - не является исполняемым!</translation>
    </message>
    <message>
        <source> - не є файлом оновлення!</source>
        <translation> - не является файлом обновления!</translation>
    </message>
    <message>
        <source>Не вдається запустити файл: </source>
        <translation>Не удаётся запустить файл: </translation>
    </message>
    <message>
        <source>Друк</source>
        <comment>column widths on paper</comment>
        <translation>Печать</translation>
    </message>
    <message>
        <source>oбласть</source>
        <translation>область</translation>
    </message>
    <message>
        <source>Помилка при отриманні версії бази перед запуском скрипта оновлення!</source>
        <translation>Ошибка при получении версии базы перед запуском скрипта обновления!</translation>
    </message>
    <message>
        <source>Помилка при встановленні мітки перед оновленням бази!</source>
        <translation>Ошибка при установке метки перед обновлением базы!</translation>
    </message>
    <message>
        <source>Помилка при встановленні мітки у базі!</source>
        <translation>Ошибка при установке метки в базе!</translation>
    </message>
    <message>
        <source>Рік: %1 Розріз: %2 Обл.: %3 %4 Гр.: %5 %6 Тер.: %7 %8 ЛПЗ: %9 %10</source>
        <translation>Год: %1 Разрез: %2 Обл.: %3 %4 Гр.: %5 %6 Тер.: %7 %8 ЛПУ: %9 %10</translation>
    </message>
    <message>
        <source>Рік: %1 Розріз: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПЗ: %6</source>
        <translation>Год: %1 Разрез: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПУ: %6</translation>
    </message>
    <message>
        <source>Файл %1 завеликий для шаблону: %2 МБ, а допустимо не більше %3 МБ.</source>
        <translation>Файл %1 слишком велик для шаблона: %2 МБ, а допустимо не более %3 МБ.</translation>
    </message>
    <message>
        <source>Файл %1 завеликий для шаблону: його частина %2 має %3 МБ, а допустимо не більше %4 МБ.</source>
        <translation>Файл %1 слишком велик для шаблона: его часть %2 занимает %3 МБ, а допустимо не более %4 МБ.</translation>
    </message>
    <message>
        <source>Файл %1 містить задовгий оператор (%2 байт, допустимо не більше %3): оновлення не виконано.</source>
        <translation>Файл %1 содержит слишком длинный оператор (%2 байт, допустимо не более %3): обновление не выполнено.</translation>
    </message>
    <message>
        <source>Сайт перестав передавати дані, завантаження перервано: </source>
        <translation>Сайт перестал передавать данные, загрузка прервана: </translation>
    </message>
    <message>
        <source>Сайт не передав файл за відведений час, завантаження перервано: </source>
        <translation>Сайт не передал файл за отведённое время, загрузка прервана: </translation>
    </message>
    <message>
        <source>Файл %1 з архіву %2 не є базою даних програми: %3.</source>
        <translation>Файл %1 из архива %2 не является базой данных программы: %3.</translation>
    </message>
    <message>
        <source>Файл %1 з архіву %2 не є базою даних програми: %3. Поточну базу даних залишено без змін.</source>
        <translation>Файл %1 из архива %2 не является базой данных программы: %3. Текущая база данных оставлена без изменений.</translation>
    </message>
    <message>
        <source>у ній немає версії бази даних</source>
        <translation>в ней нет версии базы данных</translation>
    </message>
    <message>
        <source>Резервна копія %1 не є копією бази даних програми: %2. Базу даних не відновлено.</source>
        <translation>Резервная копия %1 не является копией базы данных программы: %2. База данных не восстановлена.</translation>
    </message>
    <message>
        <source>Не вдалося видалити файл %1</source>
        <translation>Не удалось удалить файл %1</translation>
    </message>
    <message>
        <source>Перерване відновлення бази даних завершено: опис відновленої бази записано.</source>
        <translation>Прерванное восстановление базы данных завершено: описание восстановленной базы записано.</translation>
    </message>
    <message>
        <source>Перерване відновлення бази даних не замінило базу: повернуто її опис.</source>
        <translation>Прерванное восстановление базы данных не заменило базу: возвращено её описание.</translation>
    </message>
    <message>
        <source>Код таблиці &quot;%1&quot; не може бути назвою таблиці: дозволено лише великі латинські літери, цифри та знак підкреслення, першою має бути літера, і не службове слово SQL.</source>
        <translation>Код таблицы &quot;%1&quot; не может быть именем таблицы: разрешены только заглавные латинские буквы, цифры и знак подчёркивания, первой должна быть буква, и это не должно быть служебное слово SQL.</translation>
    </message>
    <message>
        <source>Код таблиці &quot;%1&quot; не може бути назвою таблиці: так називається таблиця або інший об&apos;єкт бази даних самої програми.</source>
        <translation>Код таблицы &quot;%1&quot; не может быть именем таблицы: так называется таблица или другой объект базы данных самой программы.</translation>
    </message>
    <message>
        <source>Не вдається імпортувати запис %1! %2</source>
        <translation>Не удаётся импортировать запись %1! %2</translation>
    </message>
    <message>
        <source>Таблиця %1 не є таблицею даних звітів</source>
        <translation>Таблица %1 не является таблицей данных отчётов</translation>
    </message>
    <message>
        <source>Таблицю %1 не вдається використовувати: її перестворення було перервано під час видалення старої таблиці, і сторінки цієї таблиці в базі даних пошкоджено. Рядки таблиці збережено в базі даних окремо. Їх буде повернуто в таблицю після корегування бази даних (меню «Сервіс», «Корегування бази даних»).</source>
        <translation>Таблицу %1 невозможно использовать: её пересоздание было прервано во время удаления старой таблицы, и страницы этой таблицы в базе данных повреждены. Строки таблицы сохранены в базе данных отдельно. Они будут возвращены в таблицу после корректировки базы данных (меню «Сервис», «Корректировка базы данных»).</translation>
    </message>
    <message>
        <source>Виконати корегування бази даних зараз?</source>
        <translation>Выполнить корректировку базы данных сейчас?</translation>
    </message>
    <message>
        <source>місячний архів</source>
        <translation>месячный архив</translation>
    </message>
    <message>
        <source>корегування бази даних</source>
        <translation>корректировка базы данных</translation>
    </message>
    <message>
        <source>резервна копія бази на сервері</source>
        <translation>резервная копия базы на сервере</translation>
    </message>
    <message>
        <source>відновлення бази на сервері</source>
        <translation>восстановление базы на сервере</translation>
    </message>
    <message>
        <source>резервна копія перед оновленням</source>
        <translation>резервная копия перед обновлением</translation>
    </message>
    <message>
        <source>відновлення бази після перерваного оновлення</source>
        <translation>восстановление базы после прерванного обновления</translation>
    </message>
    <message>
        <source>%1 (комп&apos;ютер %2, процес %3, з %4)</source>
        <translation>%1 (компьютер %2, процесс %3, с %4)</translation>
    </message>
    <message>
        <source>Не вдалося прочитати заголовок бази даних %1.</source>
        <translation>Не удалось прочитать заголовок базы данных %1.</translation>
    </message>
    <message>
        <source>закрита для нових під&apos;єднань</source>
        <translation>закрыта для новых подключений</translation>
    </message>
    <message>
        <source>у монопольному режимі</source>
        <translation>в монопольном режиме</translation>
    </message>
    <message>
        <source>повністю закрита</source>
        <translation>полностью закрыта</translation>
    </message>
    <message>
        <source>лише для читання</source>
        <translation>только для чтения</translation>
    </message>
    <message>
        <source>База даних %1 зараз %2: її тримає %3.
Зачекайте, поки ця робота закінчиться, і запустіть програму знову.</source>
        <translation>База данных %1 сейчас %2: её держит %3.
Подождите, пока эта работа закончится, и запустите программу снова.</translation>
    </message>
    <message>
        <source>База даних %1 %2. Її залишила або ще тримає %3.
Якщо ця робота вже не виконується, запустіть програму під користувачем SYSDBA: вона поверне базу в звичайний режим.</source>
        <translation>База данных %1 %2. Её оставила или ещё держит %3.
Если эта работа уже не выполняется, запустите программу под пользователем SYSDBA: она вернёт базу в обычный режим.</translation>
    </message>
    <message>
        <source>База даних %1 %2: %3 не завершилося (%4).
Поряд з нею лежить перевірена копія %5.bak. Адміністратор має відновити базу з резервної копії або поставити цю копію на місце бази.</source>
        <translation>База данных %1 %2: %3 не завершилось (%4).
Рядом с ней лежит проверенная копия %5.bak. Администратор должен восстановить базу из резервной копии или поставить эту копию на место базы.</translation>
    </message>
    <message>
        <source>жодна робота програми не записала, що тримає її</source>
        <translation>ни одна работа программы не записала, что держит её</translation>
    </message>
    <message>
        <source>її залишила перервана робота: %1</source>
        <translation>её оставила прерванная работа: %1</translation>
    </message>
    <message>
        <source>База даних %1 %2; %3.
Повернути її в звичайний режим може лише адміністратор: запустіть програму під користувачем SYSDBA.</source>
        <translation>База данных %1 %2; %3.
Вернуть её в обычный режим может только администратор: запустите программу под пользователем SYSDBA.</translation>
    </message>
    <message>
        <source>База даних %1 %2; %3.
Не вдалося повернути її в звичайний режим: %4</source>
        <translation>База данных %1 %2; %3.
Не удалось вернуть её в обычный режим: %4</translation>
    </message>
    <message>
        <source>База даних %1 була %2; %3.
Базу повернуто в звичайний режим, запис у неї знову дозволено.</source>
        <translation>База данных %1 была %2; %3.
База возвращена в обычный режим, запись в неё снова разрешена.</translation>
    </message>
    <message>
        <source>Не вдалося з&apos;ясувати стан бази даних %1: %2</source>
        <translation>Не удалось выяснить состояние базы данных %1: %2</translation>
    </message>
    <message>
        <source>Базу даних тримає інша робота: %1.
Корегування не виконано; зачекайте, поки та робота закінчиться.</source>
        <translation>Базу данных держит другая работа: %1.
Корректировка не выполнена; подождите, пока та работа закончится.</translation>
    </message>
    <message>
        <source>невідома</source>
        <translation>неизвестная</translation>
    </message>
    <message>
        <source>у ньому два файли з іменем &quot;%1&quot;</source>
        <translation>в нём два файла с именем &quot;%1&quot;</translation>
    </message>
    <message>
        <source>у ньому файли &quot;%1&quot; і &quot;%2&quot;, імена яких різняться лише великими й малими літерами</source>
        <translation>в нём файлы &quot;%1&quot; и &quot;%2&quot;, имена которых различаются только заглавными и строчными буквами</translation>
    </message>
    <message>
        <source>він розпаковується у понад %1 разів більше місця, ніж займає сам (%2 байт; файл &quot;%3&quot;): база даних програми так не стискається, тож архів пошкоджений або підроблений</source>
        <translation>он распаковывается в более чем в %1 раз больший объём, чем занимает сам (%2 байт; файл &quot;%3&quot;): база данных программы так не сжимается, значит архив повреждён или подделан</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; розпаковується у більше місця, ніж є вільного на диску (із запасом %2 МБ для роботи бази даних)</source>
        <translation>файл &quot;%1&quot; распаковывается в больший объём, чем свободно на диске (с запасом %2 МБ для работы базы данных)</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; розпаковується у більше місця, ніж дозволено для такого архіву</source>
        <translation>файл &quot;%1&quot; распаковывается в больший объём, чем допустимо для такого архива</translation>
    </message>
    <message>
        <source>Файл %1 містить оператор із завеликою вкладеністю дужок (%2 рівнів, допустимо не більше %3): оновлення не виконано.</source>
        <translation>Файл %1 содержит оператор со слишком глубокой вложенностью скобок (%2 уровней, допустимо не более %3): обновление не выполнено.</translation>
    </message>
    <message>
        <source>його не дописано</source>
        <translation>он не дописан</translation>
    </message>
    <message>
        <source>файлу бази даних %1, який у ньому названо, немає</source>
        <translation>файла базы данных %1, который в нём назван, нет</translation>
    </message>
    <message>
        <source>він про файл %1, а не про відкриту базу даних %2</source>
        <translation>он о файле %1, а не об открытой базе данных %2</translation>
    </message>
    <message>
        <source>опис бази даних у ньому пошкоджено</source>
        <translation>описание базы данных в нём повреждено</translation>
    </message>
    <message>
        <source>файл %1 змінено після нього</source>
        <translation>файл %1 изменён после него</translation>
    </message>
    <message>
        <source>Файл %1 не застосовано: %2. Опис бази даних залишено без змін, а файл %3.</source>
        <translation>Файл %1 не применён: %2. Описание базы данных оставлено без изменений, а файл %3.</translation>
    </message>
    <message>
        <source>перейменовано на %1</source>
        <translation>переименован в %1</translation>
    </message>
    <message>
        <source>не вдалося відкласти</source>
        <translation>не удалось отложить</translation>
    </message>
    <message>
        <source>Не вдалося перейменувати файл %1</source>
        <translation>Не удалось переименовать файл %1</translation>
    </message>
    <message>
        <source>Завеликий файл на сайті: %1 (сайт повідомив %2 байт, допустимо не більше %3)</source>
        <translation>Слишком большой файл на сайте: %1 (сайт сообщил %2 байт, допустимо не более %3)</translation>
    </message>
    <message>
        <source>Файл %1 вже завантажує інша копія програми.</source>
        <translation>Файл %1 уже загружает другая копия программы.</translation>
    </message>
    <message>
        <source>Файл %1 не видалено: його завантажує інша копія програми, або його не можна видалити.</source>
        <translation>Файл %1 не удалён: его загружает другая копия программы, или его нельзя удалить.</translation>
    </message>
    <message>
        <source> та ще %1</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>у ній немає таблиць програми: %1</source>
        <translation>в ней нет таблиц программы: %1</translation>
    </message>
    <message>
        <source>у ній немає стовпців програми: %1</source>
        <translation>в ней нет столбцов программы: %1</translation>
    </message>
    <message>
        <source>Базу даних %1 не відновлено з резервної копії %2, і вона залишається закритою.
Поряд з нею лежить перевірена копія %1.bak. Адміністратор має відновити базу з резервної копії або поставити перевірену копію на місце бази.</source>
        <translation>База данных %1 не восстановлена из резервной копии %2 и остаётся закрытой.
Рядом с ней лежит проверенная копия %1.bak. Администратор должен восстановить базу из резервной копии или поставить проверенную копию на место базы.</translation>
    </message>
    <message>
        <source>З базою зараз працює сервер: робить її резервну копію або перевіряє її.
Зачекайте, поки ця робота закінчиться, і запустіть програму знову.</source>
        <translation>С базой сейчас работает сервер: делает её резервную копию или проверяет её.
Подождите, пока эта работа закончится, и запустите программу снова.</translation>
    </message>
    <message>
        <source>Базу даних %1 не відновлено: відновлення не змогло почати роботу над її файлом. База залишилася такою, як була, і знову доступна для роботи.</source>
        <translation>База данных %1 не восстановлена: восстановление не смогло начать работу над её файлом. База осталась такой, как была, и снова доступна для работы.</translation>
    </message>
    <message>
        <source>на диску немає місця в каталозі %1 (вільно %2 МБ)</source>
        <translation>на диске нет места в каталоге %1 (свободно %2 МБ)</translation>
    </message>
    <message>
        <source>Не вдається перевести БД у монопольний режим!</source>
        <translation>Не удается перевести БД в монопольный режим!</translation>
    </message>
    <message>
        <source>Поки діє блокування, не створюються місячні архіви і не виконуються корегування та резервні копії бази на сервері. База даних очікує входу адміністратора (SYSDBA).</source>
        <translation>Пока действует блокировка, не создаются месячные архивы и не выполняются корректировка и резервные копии базы на сервере. База данных ожидает входа администратора (SYSDBA).</translation>
    </message>
    <message>
        <source>блокування резервного копіювання бази закінчив хтось інший під час пакування, тому архів не цілий і його видалено</source>
        <translation>блокировку резервного копирования базы снял кто-то другой во время упаковки, поэтому архив не целый и удален</translation>
    </message>
    <message>
        <source>не вдалося перейменувати %1</source>
        <translation>не удалось переименовать %1</translation>
    </message>
    <message>
        <source>Закінчити блокування зараз? Якщо під ним зараз копіюють файл бази, ця копія буде пошкоджена.</source>
        <translation>Снять блокировку сейчас? Если под ней сейчас копируют файл базы, эта копия будет повреждена.</translation>
    </message>
    <message>
        <source>База даних перебуває під блокуванням резервного копіювання, якого не записала жодна програма (його взято вручну або попередньою версією програми).
Його закінчить адміністратор (SYSDBA) при вході в програму, якщо погодиться.</source>
        <translation>База данных находится под блокировкой резервного копирования, которую не записала ни одна программа (ее установили вручную или предыдущей версией программы).
Ее снимет администратор (SYSDBA) при входе в программу, если согласится.</translation>
    </message>
    <message>
        <source>База даних перебуває під блокуванням резервного копіювання, яке тримає %1.
Блокування закінчиться, коли цей архів буде створено, або коли вхід адміністратора (SYSDBA) в програму виявить, що програми, яка його створює, вже немає.</source>
        <translation>База данных находится под блокировкой резервного копирования, которую держит %1.
Блокировка закончится, когда этот архив будет создан, или когда вход администратора (SYSDBA) в программу обнаружит, что программы, которая его создает, уже нет.</translation>
    </message>
    <message>
        <source>Таблицю %1 тримають відкритою на іншому робочому місці%2, тому змінити її зараз не можна. Попросіть там зберегти зміни в таблиці й закрити її, тоді повторіть.</source>
        <translation>Таблицу %1 держат открытой на другом рабочем месте%2, поэтому изменить её сейчас нельзя. Попросите там сохранить изменения в таблице и закрыть её, затем повторите.</translation>
    </message>
    <message>
        <source>Графи таблиці %1 щойно змінили на іншому робочому місці.</source>
        <translation>Графы таблицы %1 только что изменили на другом рабочем месте.</translation>
    </message>
    <message>
        <source>Таблицю %1 зараз змінюють на іншому робочому місці.</source>
        <translation>Таблицу %1 сейчас изменяют на другом рабочем месте.</translation>
    </message>
    <message>
        <source>Таблицю буде показано заново: введіть ці числа ще раз.</source>
        <translation>Таблица будет показана заново: введите эти числа ещё раз.</translation>
    </message>
    <message>
        <source>Введіть його ще раз трохи згодом.</source>
        <translation>Введите его ещё раз немного позже.</translation>
    </message>
    <message>
        <source>Відновлення не почало роботу над файлом бази: база залишилася такою, як була.</source>
        <translation>Восстановление не начало работу над файлом базы: база осталась такой, как была.</translation>
    </message>
    <message>
        <source>базу даних %1 вказано без папки (псевдонімом), і поряд з нею немає місця для запису; вкажіть у налаштуваннях повний шлях до файлу бази на сервері</source>
        <translation>база данных %1 указана без папки (псевдонимом), и рядом с ней нет места для записи; укажите в настройках полный путь к файлу базы на сервере</translation>
    </message>
    <message>
        <source>не вдалося зробити файл %1: %2</source>
        <translation>не удалось создать файл %1: %2</translation>
    </message>
    <message>
        <source>сервер не повертає базу в звичайний режим</source>
        <translation>сервер не возвращает базу в обычный режим</translation>
    </message>
    <message>
        <source>інше під&apos;єднання адміністратора весь час займає єдине місце бази в монопольному режимі, і сервер не дає змінити її режим (%1). Закрийте програму на інших комп&apos;ютерах, що працюють під SYSDBA, і запустіть її знову</source>
        <translation>другое подключение администратора всё время занимает единственное место базы в монопольном режиме, и сервер не даёт изменить её режим (%1). Закройте программу на других компьютерах, работающих под SYSDBA, и запустите её снова</translation>
    </message>
    <message>
        <source>База даних %1 %2, і жодна робота програми не записала, що залишила її так.
Повернути її в звичайний режим може лише адміністратор: запустіть програму під користувачем SYSDBA.</source>
        <translation>База данных %1 %2, и ни одна работа программы не записала, что оставила её так.
Вернуть её в обычный режим может только администратор: запустите программу под пользователем SYSDBA.</translation>
    </message>
    <message>
        <source>База даних %1 %2, і жодна робота програми не записала, що залишила її так.
Можливо, адміністратор зробив це навмисно, або на іншому комп&apos;ютері зараз виконується корегування чи оновлення старішою версією програми.
Повернути базу в звичайний режим?</source>
        <translation>База данных %1 %2, и ни одна работа программы не записала, что оставила её так.
Возможно, администратор сделал это намеренно, или на другом компьютере сейчас выполняется корректировка или обновление более старой версией программы.
Вернуть базу в обычный режим?</translation>
    </message>
    <message>
        <source>Не вдалося записати, що починається ця робота з базою даних%1: %2
Роботу не виконано, базу даних не змінено.</source>
        <translation>Не удалось записать, что начинается эта работа с базой данных%1: %2
Работа не выполнена, база данных не изменена.</translation>
    </message>
    <message>
        <source>Корегування зупинено перед відновленням бази з копії: база даних вже не в тому стані, в якому її залишила копія (її повернули в звичайний режим, або зник запис про це корегування).
Відновлення втратило б те, що записали після копії. Базу даних залишено такою, як є.</source>
        <translation>Корректировка остановлена перед восстановлением базы из копии: база данных уже не в том состоянии, в котором её оставила копия (её вернули в обычный режим, или исчезла запись об этой корректировке).
Восстановление потеряло бы то, что записали после копии. База данных оставлена как есть.</translation>
    </message>
    <message>
        <source>не вдалося створити файл %1</source>
        <translation>не удалось создать файл %1</translation>
    </message>
    <message>
        <source>файл %1 не читається</source>
        <translation>файл %1 не читается</translation>
    </message>
</context>
<context>
    <name>ReportColumns</name>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Роз. код</source>
        <translation>Раз. код</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Обл. код</source>
        <translation>Обл. код</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Гр. код</source>
        <translation>Гр. код</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Тер. код</source>
        <translation>Тер. код</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>ЛПЗ код</source>
        <translation>ЛПУ код</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Підр. код</source>
        <translation>Подр. код</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Л-знач.</source>
        <translation>Л-знач.</translation>
    </message>
    <message>
        <source>П-знач.</source>
        <translation>П-знач.</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Разница</translation>
    </message>
</context>
<context>
    <name>SectionsTree</name>
    <message>
        <source>Розрізи</source>
        <translation>Разрезы</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Разрезы</translation>
    </message>
    <message>
        <source>Область, група, територія, ЛПЗ</source>
        <translation>Область, группа, территория, ЛПУ</translation>
    </message>
    <message>
        <source>Позначити 0-ві розрізи</source>
        <translation>Отметить 0-е разрезы</translation>
    </message>
    <message>
        <source>Конфігурація дерева таблиць</source>
        <translation>Конфигурация дерева таблиц</translation>
    </message>
    <message>
        <source>Конфігурація дерева розрізів</source>
        <translation>Конфигурация дерева разрезов</translation>
    </message>
    <message>
        <source>Конфігурація дерева ЛПУ</source>
        <translation>Конфигурация дерева ЛПУ</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Показывать</translation>
    </message>
</context>
<context>
    <name>TEditColumns</name>
    <message>
        <source>Фіксовані стовпці: Коди реквізитів, &quot;№ п/п&quot;, &quot;Найменування&quot;</source>
        <translation>Фиксированные столбцы: Коды реквизитов, &quot;№ п/п&quot;, &quot;Наименование&quot;</translation>
    </message>
    <message>
        <source>Коди реквізитів</source>
        <translation>Коды реквизитов</translation>
    </message>
    <message>
        <source>Назви реквізитів</source>
        <translation>Названия реквизитов</translation>
    </message>
    <message>
        <source>Дані</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Настройка списку стовпців</source>
        <translation>Настройка списка столбцов</translation>
    </message>
    <message>
        <source>Показувати стовпці</source>
        <translation>Показывать столбцы</translation>
    </message>
    <message>
        <source>ст. </source>
        <translation>ст. </translation>
    </message>
</context>
<context>
    <name>TFHelp</name>
    <message>
        <source>Допомога</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TSelectLPUType</name>
    <message>
        <source>Вибір типів ЛПЗ</source>
        <translation>Выбор типов ЛПУ</translation>
    </message>
</context>
<context>
    <name>TSelectPodrType</name>
    <message>
        <source>Вибір типів Підрозділів</source>
        <translation>Выбор типов подразделений</translation>
    </message>
</context>
<context>
    <name>TableCombos</name>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
</context>
<context>
    <name>TfrmModal</name>
    <message>
        <source>Збілшити шрифт дерев</source>
        <translation>Увеличить шрифт деревьев</translation>
    </message>
    <message>
        <source>Зменшити шрифт дерев</source>
        <translation>Уменьшить шрифт деревьев</translation>
    </message>
</context>
<context>
    <name>TypeChooser</name>
    <message>
        <source>Вибрати всі</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Прийняти</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>breakdown::TControlDataTables</name>
    <message>
        <source>Роки:</source>
        <translation>Годы:</translation>
    </message>
    <message>
        <source>Контроль наявності інформації</source>
        <translation>Контроль наличия информации</translation>
    </message>
    <message>
        <source>Формувати</source>
        <translation>Формировать</translation>
    </message>
    <message>
        <source>Сформувати звіт про наявність інформації</source>
        <translation>Сформировать отчёт о наличии информации</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Звіт в файл</source>
        <translation>Отчёт в файл</translation>
    </message>
    <message>
        <source>Попередній перегляд</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Показувати фільтр</source>
        <translation>Показывать фильтр</translation>
    </message>
    <message>
        <source>Режими</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Дані</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Рядки з даними</source>
        <translation>Строки с данными</translation>
    </message>
    <message>
        <source>Звіт. рік: </source>
        <translation>Отч. год: </translation>
    </message>
    <message>
        <source>Оберіть необхідні таблиці!</source>
        <translation>Выберите необходимые таблицы!</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ!</source>
        <translation>Выберите необходимые ЛПУ!</translation>
    </message>
    <message>
        <source>Зачекайте...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>breakdown::TRTables</name>
    <message>
        <source>Формувати</source>
        <translation>Формировать</translation>
    </message>
    <message>
        <source>Формувати таблицю на екран</source>
        <translation>Формировать таблицу на экран</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Формировать в файл</translation>
    </message>
    <message>
        <source>Формувати таблиці в файл</source>
        <translation>Формировать таблицы в файл</translation>
    </message>
    <message>
        <source>Звіт. рік:</source>
        <translation>Отч. год:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Рівень даних:</source>
        <translation>Уровень данных:</translation>
    </message>
    <message>
        <source>Таблиця </source>
        <translation>Таблица </translation>
    </message>
    <message>
        <source> відсутня!</source>
        <translation> отсутствует!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці </source>
        <translation>Отсутствуют данные в таблице </translation>
    </message>
    <message>
        <source>Не вдається сформувати таблицю!</source>
        <translation>Не удаётся сформировать таблицу!</translation>
    </message>
    <message>
        <source>Початок формування розроблювальних таблиць.</source>
        <translation>Начало формирования разработочных таблиц.</translation>
    </message>
    <message>
        <source>Формування розроблювальної таблиці...</source>
        <translation>Формирование разработочной таблицы...</translation>
    </message>
    <message>
        <source>Друк таблиці в файл...</source>
        <translation>Печать таблицы в файл...</translation>
    </message>
    <message>
        <source>Не вдається прочитати дерево установ!</source>
        <translation>Не удаётся прочитать дерево учреждений!</translation>
    </message>
    <message>
        <source>Розроблювальні таблиці</source>
        <translation>Разработочные таблицы</translation>
    </message>
</context>
<context>
    <name>control::RuleDialog</name>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Типы ЛПУ</translation>
    </message>
    <message>
        <source>Типи підрозділів</source>
        <translation>Типы подразделений</translation>
    </message>
    <message>
        <source>Для рівнів</source>
        <translation>Для уровней</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Потрібно вибрати таблицю!</source>
        <translation>Необходимо выбрать таблицу!</translation>
    </message>
</context>
<context>
    <name>control::TEditConG</name>
    <message>
        <source>Алгоритми контролів</source>
        <translation>Алгоритмы контролей</translation>
    </message>
    <message>
        <source>Протокол перевірки</source>
        <translation>Протокол проверки</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Потабличний друк</source>
        <translation>Потабличная печать</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Всі записи</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Параметри фільтрації</source>
        <translation>Параметры фильтрации</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Синтаксична перевірка</source>
        <translation>Синтаксическая проверка</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>control::TFilterOpt</name>
    <message>
        <source>Параметри фільтрації</source>
        <translation>Параметры фильтрации</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Таблиця і П-вираз</source>
        <translation>Таблица и П-выражение</translation>
    </message>
    <message>
        <source>П-вираз</source>
        <translation>П-выражение</translation>
    </message>
</context>
<context>
    <name>control::TdlgSyntaxCheckOptions</name>
    <message>
        <source>Синтаксична перевірка</source>
        <translation>Синтаксическая проверка</translation>
    </message>
    <message>
        <source>Перевірити алгоритми контролів</source>
        <translation>Проверить алгоритмы контролей</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>control::TfrmSyntaxErrorDlg</name>
    <message>
        <source>Синтаксична помилка</source>
        <translation>Синтаксическая ошибка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>copier::TForm1</name>
    <message>
        <source>Оновлення</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Зачекайте, іде оновлення</source>
        <translation>Подождите, идёт обновление</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Невірно вказано параметри!</source>
        <translation>Неверно указаны параметры!</translation>
    </message>
    <message>
        <source>Поновлення програмного комплексу не пройшло!</source>
        <translation>Обновление программного комплекса не прошло!</translation>
    </message>
</context>
<context>
    <name>directories::DirectoryPage</name>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
По даній команді буде вилучено %1 обраних записів.<byte value="xd"/>
Перед видаленням, рекомендовано зробити резервування бази.<byte value="xd"/>
<byte value="xd"/>
Вилучити всі обрані записи?</source>
        <translation>Внимание!<byte value="xd"/>
По данной команде будет удалено выбранных записей: %1.<byte value="xd"/>
Перед удалением рекомендуется выполнить резервное копирование базы.<byte value="xd"/>
<byte value="xd"/>
Удалить все выбранные записи?</translation>
    </message>
</context>
<context>
    <name>directories::DirectoryWindow</name>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Копія</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Фильтрация записей</translation>
    </message>
    <message>
        <source>Показувати фільтр</source>
        <translation>Показывать фильтр</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Кількість записів</source>
        <translation>Количество записей</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Вилучити всі</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Табличне редагування</source>
        <translation>Табличное редактирование</translation>
    </message>
    <message>
        <source>Експортувати поточний запис...</source>
        <translation>Экспортировать текущую запись...</translation>
    </message>
    <message>
        <source>Експортувати записи...</source>
        <translation>Экспортировать записи...</translation>
    </message>
    <message>
        <source>Експортувати записи довідника</source>
        <translation>Экспортировать записи справочника</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Виберіть необхідну вкладку!</source>
        <translation>Выберите необходимую вкладку!</translation>
    </message>
</context>
<context>
    <name>directories::FormulaGrid</name>
    <message>
        <source>Відсутній в довіднику</source>
        <translation>Отсутствует в справочнике</translation>
    </message>
    <message>
        <source>Потабличний друк показників</source>
        <translation>Потабличная печать показателей</translation>
    </message>
    <message>
        <source>Довідник показників</source>
        <translation>Справочник показателей</translation>
    </message>
</context>
<context>
    <name>directories::LookupBox</name>
    <message>
        <source>Вибрати з довідника</source>
        <translation>Выбрать из справочника</translation>
    </message>
</context>
<context>
    <name>directories::NetworkBrowser</name>
    <message>
        <source>Всі</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>directories::NodeDialog</name>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Підлеглі вузли залишаться під старим кодом і зникнуть із дерева.<byte value="xd"/>
Змінити код?</source>
        <translation>Подчинённые узлы останутся под старым кодом и исчезнут из дерева.<byte value="xd"/>
Изменить код?</translation>
    </message>
</context>
<context>
    <name>directories::RecordDialog</name>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Неприпустиме значення: %1</source>
        <translation>Недопустимое значение: %1</translation>
    </message>
</context>
<context>
    <name>directories::TColumnSprGroupEditFrm</name>
    <message>
        <source>Групове редагування довідника назв стовпців</source>
        <translation>Групповое редактирование справочника названий столбцов</translation>
    </message>
    <message>
        <source>Ширина дисплей</source>
        <translation>Ширина дисплей</translation>
    </message>
    <message>
        <source>Ширина (друк)</source>
        <translation>Ширина (печать)</translation>
    </message>
    <message>
        <source>Кількість десятинних</source>
        <translation>Количество десятичных</translation>
    </message>
    <message>
        <source>знаків для друку</source>
        <translation>знаков для печати</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Треба змінити хоча б одне поле!</source>
        <translation>Нужно изменить хотя бы одно поле!</translation>
    </message>
</context>
<context>
    <name>directories::TEditCol</name>
    <message>
        <source>Назви стовпців</source>
        <translation>Названия столбцов</translation>
    </message>
    <message>
        <source>Всі записи</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Змінити групу</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Ширина стовпців</source>
        <translation>Ширина столбцов</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
</context>
<context>
    <name>directories::TEditColWidth</name>
    <message>
        <source>Невірно задана фіксована ширина стовпців для дисплея!</source>
        <translation>Неверно задана фиксированная ширина столбцов для дисплея!</translation>
    </message>
    <message>
        <source>Невірно задана фіксована ширина стовпців для друку!</source>
        <translation>Неверно задана фиксированная ширина столбцов для печати!</translation>
    </message>
    <message>
        <source>Ширина стовпців</source>
        <translation>Ширина столбцов</translation>
    </message>
    <message>
        <source>Ширина стовпців для дисплея (знаків)</source>
        <translation>Ширина столбцов для дисплея (знаков)</translation>
    </message>
    <message>
        <source>Для дисплея</source>
        <translation>Для дисплея</translation>
    </message>
    <message>
        <source>Ширина стовпців для друку (знаків)</source>
        <translation>Ширина столбцов для печати (знаков)</translation>
    </message>
    <message>
        <source>Для друку</source>
        <translation>Для печати</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Фіксована</source>
        <translation>Фиксированная</translation>
    </message>
    <message>
        <source>Пропорційна</source>
        <translation>Пропорциональная</translation>
    </message>
    <message>
        <source>Установити ширину стовпців для</source>
        <translation>Установить ширину столбцов для</translation>
    </message>
    <message>
        <source>поточної таблиці</source>
        <translation>текущей таблицы</translation>
    </message>
    <message>
        <source>поточної форми</source>
        <translation>текущей формы</translation>
    </message>
    <message>
        <source>всіх форм</source>
        <translation>всех форм</translation>
    </message>
    <message>
        <source>Не вдалось установити ширину стовпців!</source>
        <translation>Не удалось установить ширину столбцов!</translation>
    </message>
</context>
<context>
    <name>directories::TEditCol_Ed</name>
    <message>
        <source>Зентрав - Назви стовпців</source>
        <translation>Зентрав - Названия столбцов</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>№ стовпця</source>
        <translation>№ столбца</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Ширина (дисплей)</source>
        <translation>Ширина (дисплей)</translation>
    </message>
    <message>
        <source>Ширина (друк)</source>
        <translation>Ширина (печать)</translation>
    </message>
    <message>
        <source>К-ть дес. знаків для друку</source>
        <translation>Кол-во дес. знаков для печати</translation>
    </message>
</context>
<context>
    <name>directories::TEditForms</name>
    <message>
        <source>Довідник форм</source>
        <translation>Справочник форм</translation>
    </message>
</context>
<context>
    <name>directories::TEditForms_Ed</name>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>directories::TEditGrup_Ed</name>
    <message>
        <source>Групи</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Код групи</source>
        <translation>Код группы</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Название группы</translation>
    </message>
</context>
<context>
    <name>directories::TEditLPZ</name>
    <message>
        <source>Довідник ЛПЗ</source>
        <translation>Справочник ЛПУ</translation>
    </message>
    <message>
        <source>Структура</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Конфігурація дерева ЛПУ</source>
        <translation>Конфигурация дерева ЛПУ</translation>
    </message>
    <message>
        <source>Встановити типи для ЛПЗ</source>
        <translation>Установить типы для ЛПУ</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>По даній команді, для установ у яких не встановлений тип ЛПЗ, буде встановлен даний тип на основі коду ЛПЗ.<byte value="xd"/>
Виконати команду?</source>
        <translation>По данной команде для учреждений, у которых не установлен тип ЛПУ, будет установлен этот тип на основе кода ЛПУ.<byte value="xd"/>
Выполнить команду?</translation>
    </message>
</context>
<context>
    <name>directories::TEditLPZ_Ed</name>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Назва в програмі</source>
        <translation>Название в программе</translation>
    </message>
    <message>
        <source>Використовується в інтерфейсі програми та в звітах</source>
        <translation>Используется в интерфейсе программы и в отчётах</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>(для сортування вузлів дерева ЛПЗ за даним номером)</source>
        <translation>(для сортировки узлов дерева ЛПУ по данному номеру)</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>Код ЕГРПОУ</translation>
    </message>
    <message>
        <source>Повна назва</source>
        <translation>Полное название</translation>
    </message>
    <message>
        <source>Скорочена назва</source>
        <translation>Сокращённое название</translation>
    </message>
    <message>
        <source>Підпорядкування</source>
        <translation>Подчинённость</translation>
    </message>
    <message>
        <source>Форма власності</source>
        <translation>Форма собственности</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Тип ЛПЗ</source>
        <translation>Тип ЛПУ</translation>
    </message>
    <message>
        <source>Код ЛПЗ</source>
        <translation>Код ЛПУ</translation>
    </message>
    <message>
        <source>Обласні</source>
        <translation>Областные</translation>
    </message>
    <message>
        <source>Районі</source>
        <translation>Районные</translation>
    </message>
    <message>
        <source>Міські</source>
        <translation>Городские</translation>
    </message>
    <message>
        <source>Селищна, сільська рада</source>
        <translation>Поселковый, сельский совет</translation>
    </message>
    <message>
        <source>Рівні надання медичної допомоги закладом охорони здоров’я</source>
        <translation>Уровни оказания медицинской помощи учреждением здравоохранения</translation>
    </message>
    <message>
        <source>Первинна ланка медичної допомоги</source>
        <translation>Первичное звено медицинской помощи</translation>
    </message>
    <message>
        <source>Вторинна (спеціалізована) ланка медичної допомоги</source>
        <translation>Вторичное (специализированное) звено медицинской помощи</translation>
    </message>
    <message>
        <source>Третинна (високоспеціалізована) ланка медичної допомоги</source>
        <translation>Третичное (высокоспециализированное) звено медицинской помощи</translation>
    </message>
</context>
<context>
    <name>directories::TEditLpzType</name>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Типы ЛПУ</translation>
    </message>
</context>
<context>
    <name>directories::TEditLpzType_Ed</name>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Типы ЛПУ</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>directories::TEditObl_Ed</name>
    <message>
        <source>Області</source>
        <translation>Области</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>directories::TEditPodr_Ed</name>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>Код підрозділу</source>
        <translation>Код подразделения</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
    <message>
        <source>Вибрати з довідника</source>
        <translation>Выбрать из справочника</translation>
    </message>
</context>
<context>
    <name>directories::TEditPodrazdType</name>
    <message>
        <source>Тип підрозділу</source>
        <translation>Тип подразделения</translation>
    </message>
</context>
<context>
    <name>directories::TEditPodrazdType_Ed</name>
    <message>
        <source>Типи підрозділу</source>
        <translation>Типы подразделений</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>directories::TEditPok</name>
    <message>
        <source>Довідник алгоритмів розрахунку показників</source>
        <translation>Справочник алгоритмов расчёта показателей</translation>
    </message>
    <message>
        <source>Дерево показників</source>
        <translation>Дерево показателей</translation>
    </message>
    <message>
        <source>Таблиці зліва направо</source>
        <translation>Таблицы слева направо</translation>
    </message>
    <message>
        <source>Такий показник вже існує.</source>
        <translation>Такой показатель уже существует.</translation>
    </message>
    <message>
        <source>Макет</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Макет/показники</source>
        <translation>Макет/показатели</translation>
    </message>
    <message>
        <source>Потабличний друк</source>
        <translation>Потабличная печать</translation>
    </message>
    <message>
        <source>Синхронізація фільтрів</source>
        <translation>Синхронизация фильтров</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Кількість рядків</source>
        <translation>Количество строк</translation>
    </message>
    <message>
        <source>Кількість формул</source>
        <translation>Количество формул</translation>
    </message>
    <message>
        <source>Таблиці зверху вниз</source>
        <translation>Таблицы сверху вниз</translation>
    </message>
    <message>
        <source>Довідник показників</source>
        <translation>Справочник показателей</translation>
    </message>
    <message>
        <source>Виберіть необхідну таблицю!</source>
        <translation>Выберите необходимую таблицу!</translation>
    </message>
</context>
<context>
    <name>directories::TEditPokPmaket_Ed</name>
    <message>
        <source>Макет</source>
        <translation>Макет</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Таблиця розшифровки</source>
        <translation>Таблица расшифровки</translation>
    </message>
    <message>
        <source>№ рядка розшифровки</source>
        <translation>№ строки расшифровки</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Не обрано</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>Рядок</source>
        <translation>Строка</translation>
    </message>
</context>
<context>
    <name>directories::TEditPokSPPOK_Ed</name>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>№ показника</source>
        <translation>№ показателя</translation>
    </message>
    <message>
        <source>Чисельник</source>
        <translation>Числитель</translation>
    </message>
    <message>
        <source>Знаменник</source>
        <translation>Знаменатель</translation>
    </message>
    <message>
        <source>Множник</source>
        <translation>Множитель</translation>
    </message>
</context>
<context>
    <name>directories::TEditRaz</name>
    <message>
        <source>Довідник розрізів</source>
        <translation>Справочник разрезов</translation>
    </message>
</context>
<context>
    <name>directories::TEditRaz_Ed</name>
    <message>
        <source>Розрізи</source>
        <translation>Разрезы</translation>
    </message>
    <message>
        <source>Код форми</source>
        <translation>Код формы</translation>
    </message>
    <message>
        <source>Не обрано</source>
        <translation>Не выбрано</translation>
    </message>
    <message>
        <source>Код розрізу</source>
        <translation>Код разреза</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>directories::TEditSras</name>
    <message>
        <source>Назви рядків</source>
        <translation>Названия строк</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>directories::TEditSras_Ed</name>
    <message>
        <source>Назви рядків</source>
        <translation>Названия строк</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Показувати першим</source>
        <translation>Показывать первым</translation>
    </message>
</context>
<context>
    <name>directories::TEditTableRowColumn</name>
    <message>
        <source>Таблиці, назви рядків та стовпців</source>
        <translation>Таблицы, названия строк и столбцов</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Стовпці</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Змінити групу таблиць</source>
        <translation>Изменить группу таблиц</translation>
    </message>
    <message>
        <source>Розрахувати орієнтацію сторінок для таблиць</source>
        <translation>Рассчитать ориентацию страниц для таблиц</translation>
    </message>
    <message>
        <source>Друк таблиці звіту</source>
        <translation>Печать таблицы отчёта</translation>
    </message>
</context>
<context>
    <name>directories::TEditTables</name>
    <message>
        <source>Довідник таблиць</source>
        <translation>Справочник таблиц</translation>
    </message>
    <message>
        <source>Змінити групу</source>
        <translation>Изменить группу</translation>
    </message>
    <message>
        <source>Орієнтація сторінок</source>
        <translation>Ориентация страниц</translation>
    </message>
    <message>
        <source>Підбір орієнтації сторінок</source>
        <translation>Подбор ориентации страниц</translation>
    </message>
</context>
<context>
    <name>directories::TEditTables_Ed</name>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Параметри сторінки друку</source>
        <translation>Параметры страницы печати</translation>
    </message>
    <message>
        <source>Структура</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Кількість рядків</source>
        <translation>Количество строк</translation>
    </message>
    <message>
        <source>Кількість граф</source>
        <translation>Количество граф</translation>
    </message>
    <message>
        <source>Довжина графи</source>
        <translation>Длина графы</translation>
    </message>
    <message>
        <source>Кіль-ть десяткових знаків</source>
        <translation>Кол-во десятичных знаков</translation>
    </message>
    <message>
        <source>Розшифровка граф</source>
        <translation>Расшифровка граф</translation>
    </message>
    <message>
        <source>Розшифровка рядків</source>
        <translation>Расшифровка строк</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для дисплея (знаків)</source>
        <translation>Ширина столбцов расшифровки строк для дисплея (знаков)</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для друку (знаків)</source>
        <translation>Ширина столбцов расшифровки строк для печати (знаков)</translation>
    </message>
    <message>
        <source>Номера рядків</source>
        <translation>Номера строк</translation>
    </message>
    <message>
        <source>Перекодування</source>
        <translation>Перекодировка</translation>
    </message>
    <message>
        <source>Якщо відмічено, то номера рядків такі: 1.0, 5.3, 10.28.<byte value="xd"/>
Якщо не відмічено, то: 1, 2, 28.</source>
        <translation>Если отмечено, то номера строк такие: 1.0, 5.3, 10.28.<byte value="xd"/>
Если не отмечено, то: 1, 2, 28.</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Розрахунок всіх граф (1 рік)</source>
        <translation>Расчёт всех граф (1 год)</translation>
    </message>
    <message>
        <source>Для розрахунку показників за 2 роки - необхідно зняти відмітку.<byte value="xd"/>
 <byte value="xd"/>
У даному випадку парні графи (2, 4, 6...) будуть розраховуватися відповідно довідника Алгоритмів розрахунку показників. А непарні (1, 3, 5...) будуть копіюватись з парних граф минулого року (наприклад графа 1 минулого року буде скопійована в графу 2 поточного року).<byte value="xd"/>
 <byte value="xd"/>
У довіднику Алгоритмів розрахунку показників, повинно бути описано у два рази менше граф ніж в даному довіднику таблиць, так як друга половина буде копіюватися з минулого року.</source>
        <translation>Для расчёта показателей за 2 года необходимо снять отметку.<byte value="xd"/>
 <byte value="xd"/>
В этом случае чётные графы (2, 4, 6...) будут рассчитываться согласно справочнику алгоритмов расчёта показателей. А нечётные (1, 3, 5...) будут копироваться из чётных граф прошлого года (например, графа 1 прошлого года будет скопирована в графу 2 текущего года).<byte value="xd"/>
 <byte value="xd"/>
В справочнике алгоритмов расчёта показателей должно быть описано в два раза меньше граф, чем в данном справочнике таблиц, так как вторая половина будет копироваться из прошлого года.</translation>
    </message>
    <message>
        <source>Рядки заголовків</source>
        <translation>Строки заголовков</translation>
    </message>
    <message>
        <source>Заголовок 1</source>
        <translation>Заголовок 1</translation>
    </message>
    <message>
        <source>Заголовок 2</source>
        <translation>Заголовок 2</translation>
    </message>
    <message>
        <source>Заголовок 3</source>
        <translation>Заголовок 3</translation>
    </message>
    <message>
        <source>Заголовок 4</source>
        <translation>Заголовок 4</translation>
    </message>
    <message>
        <source>Реквізити</source>
        <translation>Реквизиты</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Код, Назва</source>
        <translation>Код, название</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Роз’яснення</source>
        <translation>Пояснение</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Поля (см)</translation>
    </message>
    <message>
        <source>Верхнє</source>
        <translation>Верхнее</translation>
    </message>
    <message>
        <source>Нижнє</source>
        <translation>Нижнее</translation>
    </message>
    <message>
        <source>Ліве</source>
        <translation>Левое</translation>
    </message>
    <message>
        <source>Праве</source>
        <translation>Правое</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Розмір</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>directories::TEditTer_Ed</name>
    <message>
        <source>Території</source>
        <translation>Территории</translation>
    </message>
    <message>
        <source>Код території</source>
        <translation>Код территории</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>directories::TTableGroupEditForm</name>
    <message>
        <source>Групове редагування довідника таблиць</source>
        <translation>Групповое редактирование справочника таблиц</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для дисплея (знаків)</source>
        <translation>Ширина столбцов расшифровки строк для дисплея (знаков)</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для друку (знаків)</source>
        <translation>Ширина столбцов расшифровки строк для печати (знаков)</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Структура</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Кількість рядків</source>
        <translation>Количество строк</translation>
    </message>
    <message>
        <source>Кількість граф</source>
        <translation>Количество граф</translation>
    </message>
    <message>
        <source>Довжина графи</source>
        <translation>Длина графы</translation>
    </message>
    <message>
        <source>Кіль-ть десяткових знаків</source>
        <translation>Кол-во десятичных знаков</translation>
    </message>
    <message>
        <source>Розшифровка граф</source>
        <translation>Расшифровка граф</translation>
    </message>
    <message>
        <source>Розшифровка рядків</source>
        <translation>Расшифровка строк</translation>
    </message>
    <message>
        <source>Перекодування</source>
        <translation>Перекодировка</translation>
    </message>
    <message>
        <source>Розрахунок всіх граф</source>
        <translation>Расчёт всех граф</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Параметри сторінки друку</source>
        <translation>Параметры страницы печати</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Поля (см)</translation>
    </message>
    <message>
        <source>Верхнє</source>
        <translation>Верхнее</translation>
    </message>
    <message>
        <source>Нижнє</source>
        <translation>Нижнее</translation>
    </message>
    <message>
        <source>Ліве</source>
        <translation>Левое</translation>
    </message>
    <message>
        <source>Праве</source>
        <translation>Правое</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Розмір</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Треба змінити хоча б одне поле!</source>
        <translation>Нужно изменить хотя бы одно поле!</translation>
    </message>
</context>
<context>
    <name>directories::TableDirectoryWindow</name>
    <message>
        <source>Дерево таблиць</source>
        <translation>Дерево таблиц</translation>
    </message>
    <message>
        <source>Візуалізація таблиці</source>
        <translation>Визуализация таблицы</translation>
    </message>
</context>
<context>
    <name>directories::TableTree</name>
    <message>
        <source>Конфігурація дерева таблиць</source>
        <translation>Конфигурация дерева таблиц</translation>
    </message>
</context>
<context>
    <name>directories::TableVisualisation</name>
    <message>
        <source>Помилка при виконанні запиту!<byte value="xd"/>Код помилки: </source>
        <translation>Ошибка при выполнении запроса!<byte value="xd"/>Код ошибки: </translation>
    </message>
</context>
<context>
    <name>directories::TablesPage</name>
    <message>
        <source>Ви дійсно бажаєте виконати розрахунок орієнтації сторінок?</source>
        <translation>Вы действительно хотите выполнить расчёт ориентации страниц?</translation>
    </message>
    <message>
        <source>Не вдається виконати розрахунок орієнтації сторінок!</source>
        <translation>Не удаётся выполнить расчёт ориентации страниц!</translation>
    </message>
</context>
<context>
    <name>directories::Tdrop_down_form_prototype</name>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>directories::TypesWindow</name>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
</context>
<context>
    <name>entry::ChartPage</name>
    <message>
        <source>Збереження зображення...</source>
        <translation>Сохранение изображения...</translation>
    </message>
    <message>
        <source>jpg-формат</source>
        <translation>jpg-формат</translation>
    </message>
    <message>
        <source>Не вдалося зберегти зображення: %1</source>
        <translation>Не удалось сохранить изображение: %1</translation>
    </message>
    <message>
        <source>Рядки таблиці; позначені показано на графіку</source>
        <translation>Строки таблицы; отмеченные показаны на графике</translation>
    </message>
    <message>
        <source>&amp;Рядки</source>
        <translation>&amp;Строки</translation>
    </message>
    <message>
        <source>Рів&amp;ень даних</source>
        <translation>&amp;Уровень данных</translation>
    </message>
    <message>
        <source>&amp;Графа</source>
        <translation>&amp;Графа</translation>
    </message>
    <message>
        <source>Лінії</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Стовпці</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Кругова</source>
        <translation>Круговая</translation>
    </message>
    <message>
        <source>Картограма</source>
        <translation>Картограмма</translation>
    </message>
    <message>
        <source>&amp;Тип графіку</source>
        <translation>&amp;Тип графика</translation>
    </message>
    <message>
        <source>Параметри графіка</source>
        <translation>Параметры графика</translation>
    </message>
    <message>
        <source>Зберегти зображення</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Друк графіка</source>
        <translation>Печать графика</translation>
    </message>
    <message>
        <source>Параметри картограми</source>
        <translation>Параметры картограммы</translation>
    </message>
    <message>
        <source>Друк картограми</source>
        <translation>Печать картограммы</translation>
    </message>
    <message>
        <source>Shift і перетягування мишею повертають карту, Ctrl і перетягування змінюють масштаб</source>
        <translation>Shift и перетаскивание мышью поворачивают карту, Ctrl и перетаскивание изменяют масштаб</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Райони і міста</source>
        <translation>Районы и города</translation>
    </message>
    <message>
        <source>Node Data is nil!</source>
        <translation>Node Data is nil!</translation>
    </message>
    <message>
        <source>Необхідно обрати Україну або область.</source>
        <translation>Необходимо выбрать Украину или область.</translation>
    </message>
    <message>
        <source>Збереження</source>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Помилка при збереженні файлу картограми!</source>
        <translation>Ошибка при сохранении файла картограммы!</translation>
    </message>
    <message>
        <source>Не вдається почати друк.</source>
        <translation>Не удаётся начать печать.</translation>
    </message>
</context>
<context>
    <name>entry::ChartPicture</name>
    <message>
        <source>Значення понад максимум осі (%1) обрізано: найбільше %2</source>
        <translation>Значения выше максимума оси (%1) обрезаны: наибольшее %2</translation>
    </message>
    <message>
        <source>Значення під мінімумом осі (%1) обрізано: найменше %2</source>
        <translation>Значения ниже минимума оси (%1) обрезаны: наименьшее %2</translation>
    </message>
</context>
<context>
    <name>entry::ChartSettings</name>
    <message>
        <source>Зліва</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Справа</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Зверху</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Знизу</source>
        <translation>Снизу</translation>
    </message>
</context>
<context>
    <name>entry::ControlPage</name>
    <message>
        <source>Форми і таблиці</source>
        <translation>Формы и таблицы</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Одна таблиця</source>
        <translation>Одна таблица</translation>
    </message>
    <message>
        <source>Список таблиць</source>
        <translation>Список таблиц</translation>
    </message>
    <message>
        <source>Один ЛПЗ</source>
        <translation>Одно ЛПУ</translation>
    </message>
    <message>
        <source>Список ЛПЗ</source>
        <translation>Список ЛПУ</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Режими</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <source>внутриформовий</source>
        <translation>внутриформенный</translation>
    </message>
    <message>
        <source>горизонтальний</source>
        <translation>горизонтальный</translation>
    </message>
    <message>
        <source>вертикальний</source>
        <translation>вертикальный</translation>
    </message>
    <message>
        <source>міжтабличний</source>
        <translation>межтабличный</translation>
    </message>
    <message>
        <source>міжформовий</source>
        <translation>межформенный</translation>
    </message>
    <message>
        <source>міжрічний</source>
        <translation>межгодовой</translation>
    </message>
    <message>
        <source>для обраних форм</source>
        <translation>для выбранных форм</translation>
    </message>
    <message>
        <source>Контролі</source>
        <translation>Контроли</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Виконати один контроль</source>
        <translation>Выполнить один контроль</translation>
    </message>
    <message>
        <source>Налаштування протоколу</source>
        <translation>Настройка протокола</translation>
    </message>
    <message>
        <source>Формувати протокол в Excel</source>
        <translation>Формировать протокол в Excel</translation>
    </message>
    <message>
        <source>Обл</source>
        <translation>Обл</translation>
    </message>
    <message>
        <source>Гр</source>
        <translation>Гр</translation>
    </message>
    <message>
        <source>Тер</source>
        <translation>Тер</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Підр</source>
        <translation>Подр</translation>
    </message>
    <message>
        <source>області</source>
        <translation>области</translation>
    </message>
    <message>
        <source>групи</source>
        <translation>группы</translation>
    </message>
    <message>
        <source>території</source>
        <translation>территории</translation>
    </message>
    <message>
        <source>підрозділи</source>
        <translation>подразделения</translation>
    </message>
    <message>
        <source>Вибрати всі: </source>
        <translation>Выбрать все: </translation>
    </message>
</context>
<context>
    <name>entry::ControlProtocolPanel</name>
    <message>
        <source>Протокол контролю</source>
        <translation>Протокол контроля</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Блокнот</source>
        <translation>Блокнот</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Невдається відкрити файл: </source>
        <translation>Не удаётся открыть файл: </translation>
    </message>
</context>
<context>
    <name>entry::ExistingDataPage</name>
    <message>
        <source>Перекодування</source>
        <translation>Перекодировка</translation>
    </message>
</context>
<context>
    <name>entry::FavoritesPage</name>
    <message>
        <source>Додати в обрані таблиці</source>
        <translation>Добавить в избранные таблицы</translation>
    </message>
    <message>
        <source>Форм. код</source>
        <translation>Форм. код</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Табл. код</source>
        <translation>Табл. код</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Вилучити з обраних таблиць</source>
        <translation>Удалить из избранных таблиц</translation>
    </message>
</context>
<context>
    <name>entry::KeyListPage</name>
    <message>
        <source>Показувати назви реквізитів</source>
        <translation>Показывать названия реквизитов</translation>
    </message>
    <message>
        <source>Вибрати таблицю</source>
        <translation>Выбрать таблицу</translation>
    </message>
</context>
<context>
    <name>entry::LiveCheckPanel</name>
    <message>
        <source>Помилок: %1</source>
        <translation>Ошибок: %1</translation>
    </message>
</context>
<context>
    <name>entry::LiveEditDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>entry::MapFontDialog</name>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Колір</source>
        <translation>&amp;Цвет</translation>
    </message>
</context>
<context>
    <name>entry::MapView</name>
    <message>
        <source>Остання команда OpenGL була помилковою!
<byte value="xd"/>Код помилки
<byte value="xd"/></source>
        <translation>Последняя команда OpenGL была ошибочной!
<byte value="xd"/>Код ошибки
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>entry::RequisitesPanel</name>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Корінь дерева ЛПЗ</source>
        <translation>Корень дерева ЛПУ</translation>
    </message>
    <message>
        <source>Перехід по Enter</source>
        <translation>Переход по Enter</translation>
    </message>
    <message>
        <source>Зліва-направо</source>
        <translation>Слева направо</translation>
    </message>
    <message>
        <source>Зверху-вниз</source>
        <translation>Сверху вниз</translation>
    </message>
    <message>
        <source>На місці</source>
        <translation>На месте</translation>
    </message>
    <message>
        <source>Напрямок переходу до іншої клітинки, після натиснуння клавіші Enter</source>
        <translation>Направление перехода к другой ячейке после нажатия клавиши Enter</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
</context>
<context>
    <name>entry::TChartPrintPreview</name>
    <message>
        <source>Друк графіка</source>
        <translation>Печать графика</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Принтер, на який буде надруковано графік</source>
        <translation>Принтер, на котором будет напечатан график</translation>
    </message>
    <message>
        <source>PDF-файл</source>
        <translation>PDF-файл</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Сторінка</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Стандартні</source>
        <translation>Стандартные</translation>
    </message>
    <message>
        <source>Показувати поля</source>
        <translation>Показывать поля</translation>
    </message>
    <message>
        <source>Деталізація</source>
        <translation>Детализация</translation>
    </message>
    <message>
        <source>Більше</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Менше</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Пропорційно</source>
        <translation>Пропорционально</translation>
    </message>
</context>
<context>
    <name>entry::TChartProps</name>
    <message>
        <source>Зображення фону</source>
        <translation>Фоновое изображение</translation>
    </message>
    <message>
        <source>Файли зображень</source>
        <translation>Файлы изображений</translation>
    </message>
    <message>
        <source>Параметри графіка</source>
        <translation>Параметры графика</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Вісі</source>
        <translation>Оси</translation>
    </message>
    <message>
        <source>Легенда</source>
        <translation>Легенда</translation>
    </message>
    <message>
        <source>Підписи даних</source>
        <translation>Подписи данных</translation>
    </message>
    <message>
        <source>Вибрати...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Вісь X</source>
        <translation>Ось X</translation>
    </message>
    <message>
        <source>Вісь Y</source>
        <translation>Ось Y</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Об&apos;єм</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Товщина ліній</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Колір</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Зображення</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Градієнт</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>Вибрати файл зображення</source>
        <translation>Выбрать файл изображения</translation>
    </message>
    <message>
        <source>Початок</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Кінець</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Кути огляду</source>
        <translation>Углы обзора</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Назва графіка</source>
        <translation>Название графика</translation>
    </message>
    <message>
        <source>Графіки</source>
        <translation>Графики</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Кут</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Визначити</source>
        <translation>Определить</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Мінімум</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Деталізація</source>
        <translation>Детализация</translation>
    </message>
    <message>
        <source>Товщина</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Підписи</source>
        <translation>Подписи</translation>
    </message>
    <message>
        <source>Значення по вісі X</source>
        <translation>Значения по оси X</translation>
    </message>
    <message>
        <source>Значення по вісі Y</source>
        <translation>Значения по оси Y</translation>
    </message>
    <message>
        <source>Сітка</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Показувати легенду</source>
        <translation>Показывать легенду</translation>
    </message>
    <message>
        <source>Положення</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Відступ</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Показувати підписи даних</source>
        <translation>Показывать подписи данных</translation>
    </message>
    <message>
        <source>Показувати фон підписів</source>
        <translation>Показывать фон подписей</translation>
    </message>
</context>
<context>
    <name>entry::TColWidForTextControlProt</name>
    <message>
        <source>Налаштування протоколу</source>
        <translation>Настройка протокола</translation>
    </message>
    <message>
        <source>Горизонтальний контроль</source>
        <translation>Горизонтальный контроль</translation>
    </message>
    <message>
        <source>Умова</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Розрахунок (лів., пр.)</source>
        <translation>Расчёт (лев., пр.)</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Міжтабличний та міжформовий конторль</source>
        <translation>Межтабличный и межформенный контроль</translation>
    </message>
    <message>
        <source>Л-частина Знак П-частина</source>
        <translation>Л-часть Знак П-часть</translation>
    </message>
    <message>
        <source>Розрахунок</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Міжрічний контроль</source>
        <translation>Межгодовой контроль</translation>
    </message>
    <message>
        <source>Чисельник / Знаменник</source>
        <translation>Числитель / Знаменатель</translation>
    </message>
    <message>
        <source>Вертикальний контроль</source>
        <translation>Вертикальный контроль</translation>
    </message>
    <message>
        <source>Графа</source>
        <translation>Графа</translation>
    </message>
    <message>
        <source>Не показувати повідомлення про відсутність помилок і даних</source>
        <translation>Не показывать сообщения об отсутствии ошибок и данных</translation>
    </message>
    <message>
        <source>Формувати протокол в Excel</source>
        <translation>Формировать протокол в Excel</translation>
    </message>
    <message>
        <source>Авто очистка протоколу</source>
        <translation>Автоочистка протокола</translation>
    </message>
    <message>
        <source>Повідомляти про синт. помилки</source>
        <translation>Сообщать о синт. ошибках</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Повна довжина рядка: %1 знаків.</source>
        <translation>Полная длина строки: %1 знаков.</translation>
    </message>
    <message>
        <source>Встановити за замовчуванням для орієнтації:</source>
        <translation>Установить по умолчанию для ориентации:</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
</context>
<context>
    <name>entry::TDBChartTuner</name>
    <message>
        <source>Помилка при виконанні запиту: </source>
        <translation>Ошибка при выполнении запроса: </translation>
    </message>
    <message>
        <source>Спочатку необхідно визначити мінімум.</source>
        <translation>Сначала необходимо определить минимум.</translation>
    </message>
    <message>
        <source>Спочатку необхідно визначити максимум.</source>
        <translation>Сначала необходимо определить максимум.</translation>
    </message>
    <message>
        <source>Не вдається завантажити зображення фону для графіків.</source>
        <translation>Не удаётся загрузить фоновое изображение для графиков.</translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation>Файл: </translation>
    </message>
    <message>
        <source>Не вдається завантажити зображення з файлу </source>
        <translation>Не удаётся загрузить изображение из файла </translation>
    </message>
</context>
<context>
    <name>entry::TEditForm</name>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Перейти до наступної форми?</source>
        <translation>Перейти к следующей форме?</translation>
    </message>
    <message>
        <source>Перейти до попередньої форми?</source>
        <translation>Перейти к предыдущей форме?</translation>
    </message>
    <message>
        <source>Наявні таблиці</source>
        <translation>Имеющиеся таблицы</translation>
    </message>
    <message>
        <source>Обрані таблиці</source>
        <translation>Избранные таблицы</translation>
    </message>
    <message>
        <source>Таблиці, розрізи, ЛПЗ</source>
        <translation>Таблицы, разрезы, ЛПУ</translation>
    </message>
    <message>
        <source>Панель реквізитів</source>
        <translation>Панель реквизитов</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Показувати фільтр</source>
        <translation>Показывать фильтр</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Збілшити шрифт дерев «Ctrl» + «+»</source>
        <translation>Увеличить шрифт деревьев «Ctrl» + «+»</translation>
    </message>
    <message>
        <source>Зменшити шрифт дерев «Ctrl» + «-»</source>
        <translation>Уменьшить шрифт деревьев «Ctrl» + «-»</translation>
    </message>
    <message>
        <source>Конфігурація дерева ЛПЗ</source>
        <translation>Конфигурация дерева ЛПУ</translation>
    </message>
    <message>
        <source>Наступна таблиця</source>
        <translation>Следующая таблица</translation>
    </message>
    <message>
        <source>Попередня таблиця</source>
        <translation>Предыдущая таблица</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк в електронну таблицю</source>
        <translation>Печать в электронную таблицу</translation>
    </message>
    <message>
        <source>Друк форми</source>
        <translation>Печать формы</translation>
    </message>
    <message>
        <source>Перегляд/редагування</source>
        <translation>Просмотр/редактирование</translation>
    </message>
    <message>
        <source>Наявність інформації</source>
        <translation>Наличие информации</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Обране</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Графік</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Перехід до наступної таблиці</source>
        <translation>Переход к следующей таблице</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Дерево ЛПУ</translation>
    </message>
    <message>
        <source>Звітність</source>
        <translation>Отчётность</translation>
    </message>
    <message>
        <source>Сортувати по коду</source>
        <translation>Сортировать по коду</translation>
    </message>
    <message>
        <source>Сортувати по назві</source>
        <translation>Сортировать по названию</translation>
    </message>
</context>
<context>
    <name>entry::TablePage</name>
    <message>
        <source>Даний заклад заборонено редагувати.<byte value="xd"/>
Для зняття цього обмеження відзначте цю установу у Правах користувачів.</source>
        <translation>Данное учреждение запрещено редактировать.<byte value="xd"/>
Для снятия этого ограничения отметьте это учреждение в правах пользователей.</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту!</source>
        <translation>Ошибка при выполнении запроса!</translation>
    </message>
    <message>
        <source>Код помилки: </source>
        <translation>Код ошибки: </translation>
    </message>
    <message>
        <source>Оберіть таблицю</source>
        <translation>Выберите таблицу</translation>
    </message>
    <message>
        <source>Оберіть розріз</source>
        <translation>Выберите разрез</translation>
    </message>
    <message>
        <source>Таблицю не створено</source>
        <translation>Таблица не создана</translation>
    </message>
    <message>
        <source>В таблиці з заданими реквізитами знайдено дублікати рядків: </source>
        <translation>В таблице с заданными реквизитами найдены дубликаты строк: </translation>
    </message>
    <message>
        <source>Видалити дублікати?</source>
        <translation>Удалить дубликаты?</translation>
    </message>
    <message>
        <source>Редагування неможливе!<byte value="xd"/>
Для редагування треба вимкнути режим Всі таблиці в меню Вид.</source>
        <translation>Редактирование невозможно!<byte value="xd"/>
Для редактирования нужно выключить режим «Все таблицы» в меню «Вид».</translation>
    </message>
    <message>
        <source>Контроль неможливий!<byte value="xd"/>
Для контролю треба вимкнути режим Всі таблиці в меню Вид.</source>
        <translation>Контроль невозможен!<byte value="xd"/>
Для контроля нужно выключить режим «Все таблицы» в меню «Вид».</translation>
    </message>
    <message>
        <source>Перейти до наступної таблиці?</source>
        <translation>Перейти к следующей таблице?</translation>
    </message>
    <message>
        <source>Для очистки таблиці - увімкніть режим редагування!</source>
        <translation>Для очистки таблицы включите режим редактирования!</translation>
    </message>
    <message>
        <source>Очистити таблицю?</source>
        <translation>Очистить таблицу?</translation>
    </message>
    <message>
        <source>Для очистки рядка - увімкніть режим редагування!</source>
        <translation>Для очистки строки включите режим редактирования!</translation>
    </message>
    <message>
        <source>Очистити рядок?</source>
        <translation>Очистить строку?</translation>
    </message>
    <message>
        <source>Для очистки стовпчика - увімкніть режим редагування!</source>
        <translation>Для очистки столбца включите режим редактирования!</translation>
    </message>
    <message>
        <source>Очистити стовпчик?</source>
        <translation>Очистить столбец?</translation>
    </message>
    <message>
        <source>Заповнити т-цю випадковими даними?</source>
        <translation>Заполнить т-цу случайными данными?</translation>
    </message>
    <message>
        <source>Перед друком потрібно зберігти зміни в таблиці!</source>
        <translation>Перед печатью необходимо сохранить изменения в таблице!</translation>
    </message>
    <message>
        <source>Зберегти?</source>
        <translation>Сохранить?</translation>
    </message>
    <message>
        <source>Редагування</source>
        <translation>Редактирование</translation>
    </message>
    <message>
        <source>Зберегти зміни в таблиці</source>
        <translation>Сохранить изменения в таблице</translation>
    </message>
    <message>
        <source>Горизонтальний</source>
        <translation>Горизонтальный</translation>
    </message>
    <message>
        <source>Горизонтальний контроль</source>
        <translation>Горизонтальный контроль</translation>
    </message>
    <message>
        <source>Вертикальний</source>
        <translation>Вертикальный</translation>
    </message>
    <message>
        <source>Вертикальний контроль</source>
        <translation>Вертикальный контроль</translation>
    </message>
    <message>
        <source>Очистити таблицю</source>
        <translation>Очистить таблицу</translation>
    </message>
    <message>
        <source>Очистити рядок</source>
        <translation>Очистить строку</translation>
    </message>
    <message>
        <source>Очистити стовпчик</source>
        <translation>Очистить столбец</translation>
    </message>
    <message>
        <source>Заповнити т-цю випадковими даними</source>
        <translation>Заполнить т-цу случайными данными</translation>
    </message>
    <message>
        <source>Всі таблиці</source>
        <translation>Все таблицы</translation>
    </message>
    <message>
        <source>Пусті строки</source>
        <translation>Пустые строки</translation>
    </message>
    <message>
        <source>Нумерація стовпців</source>
        <translation>Нумерация столбцов</translation>
    </message>
    <message>
        <source>Назви стовпців</source>
        <translation>Названия столбцов</translation>
    </message>
    <message>
        <source>Настройка списку стовпців</source>
        <translation>Настройка списка столбцов</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Автоматично</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Гориз. контроль:</source>
        <translation>Гориз. контроль:</translation>
    </message>
    <message>
        <source> Верт. контроль:</source>
        <translation> Верт. контроль:</translation>
    </message>
    <message>
        <source>Не вірне числове значення: </source>
        <translation>Неверное числовое значение: </translation>
    </message>
    <message>
        <source>Є незбережені зміни</source>
        <translation>Есть несохранённые изменения</translation>
    </message>
    <message>
        <source>Відкрийте таблицю ще раз трохи згодом.</source>
        <translation>Откройте таблицу ещё раз немного позже.</translation>
    </message>
</context>
<context>
    <name>entry::TdlgSaveTableChanges</name>
    <message>
        <source>Підтвердження...</source>
        <translation>Подтверждение...</translation>
    </message>
    <message>
        <source>Зберегти зміни в таблиці %1?</source>
        <translation>Сохранить изменения в таблице %1?</translation>
    </message>
    <message>
        <source>Рік: %1</source>
        <translation>Год: %1</translation>
    </message>
    <message>
        <source>Розріз: (%1) %2</source>
        <translation>Разрез: (%1) %2</translation>
    </message>
    <message>
        <source>Область: (%1) %2</source>
        <translation>Область: (%1) %2</translation>
    </message>
    <message>
        <source>Група: (%1) %2</source>
        <translation>Группа: (%1) %2</translation>
    </message>
    <message>
        <source>Територія: (%1) %2</source>
        <translation>Территория: (%1) %2</translation>
    </message>
    <message>
        <source>ЛПЗ: (%1) %2</source>
        <translation>ЛПУ: (%1) %2</translation>
    </message>
    <message>
        <source>Підрозділ: (%1) %2</source>
        <translation>Подразделение: (%1) %2</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>entry::TfrmGradationEditor</name>
    <message>
        <source>Градація</source>
        <translation>Градация</translation>
    </message>
    <message>
        <source>&amp;Нижня границя</source>
        <translation>&amp;Нижняя граница</translation>
    </message>
    <message>
        <source>&amp;Верхня границя</source>
        <translation>&amp;Верхняя граница</translation>
    </message>
    <message>
        <source>&amp;Колір градації</source>
        <translation>&amp;Цвет градации</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>entry::TfrmMapProps</name>
    <message>
        <source>Оберіть градацію із списку</source>
        <translation>Выберите градацию из списка</translation>
    </message>
    <message>
        <source>Параметри картограми</source>
        <translation>Параметры картограммы</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Візуалізація даних</source>
        <translation>Визуализация данных</translation>
    </message>
    <message>
        <source>Населені пункти</source>
        <translation>Населённые пункты</translation>
    </message>
    <message>
        <source>Додатково</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Вісь &amp;X</source>
        <translation>Ось &amp;X</translation>
    </message>
    <message>
        <source>Вісь &amp;Y</source>
        <translation>Ось &amp;Y</translation>
    </message>
    <message>
        <source>&amp;Масштаб</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message>
        <source>&amp;Інтерактивна зміна кутів огляду та масштабу</source>
        <translation>&amp;Интерактивное изменение углов обзора и масштаба</translation>
    </message>
    <message>
        <source>&amp;Книжна</source>
        <translation>&amp;Книжная</translation>
    </message>
    <message>
        <source>&amp;Альбомна</source>
        <translation>&amp;Альбомная</translation>
    </message>
    <message>
        <source>Кути огляду</source>
        <translation>Углы обзора</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>&amp;Висоти</source>
        <translation>&amp;Высоты</translation>
    </message>
    <message>
        <source>&amp;Кольору</source>
        <translation>&amp;Цвета</translation>
    </message>
    <message>
        <source>&amp;Автоградація</source>
        <translation>Авто&amp;градация</translation>
    </message>
    <message>
        <source>Колір найменших значень</source>
        <translation>Цвет наименьших значений</translation>
    </message>
    <message>
        <source>Колір найбільших значень</source>
        <translation>Цвет наибольших значений</translation>
    </message>
    <message>
        <source>Авто &amp;мін. макс.</source>
        <translation>Авт&amp;о мин. макс.</translation>
    </message>
    <message>
        <source>Кількість &amp;градацій</source>
        <translation>Количество гра&amp;даций</translation>
    </message>
    <message>
        <source>Кольори</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Мі&amp;німум</source>
        <translation>Ми&amp;нимум</translation>
    </message>
    <message>
        <source>Ма&amp;ксимум</source>
        <translation>Максим&amp;ум</translation>
    </message>
    <message>
        <source>Діапазон</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Колір</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Подвійне клацання відкриває градацію для редагування</source>
        <translation>Двойной щелчок открывает градацию для редактирования</translation>
    </message>
    <message>
        <source>Редагувати градацію</source>
        <translation>Редактировать градацию</translation>
    </message>
    <message>
        <source>Показувати дані у виді</source>
        <translation>Показывать данные в виде</translation>
    </message>
    <message>
        <source>&amp;Показувати дані</source>
        <translation>&amp;Показывать данные</translation>
    </message>
    <message>
        <source>Колір &amp;маркера</source>
        <translation>Цвет мар&amp;кера</translation>
    </message>
    <message>
        <source>Колір &amp;контуру</source>
        <translation>Цвет к&amp;онтура</translation>
    </message>
    <message>
        <source>&amp;Розмір маркера</source>
        <translation>&amp;Размер маркера</translation>
    </message>
    <message>
        <source>&amp;Товщина лінії контуру</source>
        <translation>&amp;Толщина линии контура</translation>
    </message>
    <message>
        <source>&amp;Шрифт підписів</source>
        <translation>&amp;Шрифт подписей</translation>
    </message>
    <message>
        <source>Колір &amp;фону</source>
        <translation>Цвет &amp;фона</translation>
    </message>
    <message>
        <source>Шрифт &amp;легенди</source>
        <translation>Шрифт &amp;легенды</translation>
    </message>
    <message>
        <source>Шрифт &amp;назви картограми</source>
        <translation>Шрифт на&amp;звания картограммы</translation>
    </message>
</context>
<context>
    <name>entry::TfrmTreeOptionsWarning</name>
    <message>
        <source>Не показувати це повідомлення</source>
        <translation>Не показывать это сообщение</translation>
    </message>
    <message>
        <source>Дерево форм і таблиць</source>
        <translation>Дерево форм и таблиц</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Увага! В дереві форм і таблиць не відображаються пусті або не створені таблиці.</source>
        <translation>Внимание! В дереве форм и таблиц не отображаются пустые или не созданные таблицы.</translation>
    </message>
</context>
<context>
    <name>entry::map::TDataReader</name>
    <message>
        <source>Помилка при відкритті файлу: </source>
        <translation>Ошибка при открытии файла: </translation>
    </message>
    <message>
        <source>Помилка при закритті файлу: </source>
        <translation>Ошибка при закрытии файла: </translation>
    </message>
    <message>
        <source>Помилка при зчитуванні цілого числа з файлу: 
<byte value="xd"/></source>
        <translation>Ошибка при чтении целого числа из файла: 
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>entry::map::TRegions</name>
    <message>
        <source>Фігури файлу карти з помилковими вершинами чи трикутниками не показуються: %1</source>
        <translation>Фигуры файла карты с ошибочными вершинами или треугольниками не показываются: %1</translation>
    </message>
</context>
<context>
    <name>exchange::AbsencePage</name>
    <message>
        <source>Вибір файлу</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Файл для порівняння:</source>
        <translation>Файл для сравнения:</translation>
    </message>
    <message>
        <source>Врахо-<byte value="xd"/>
вувати</source>
        <translation>Учиты-<byte value="xd"/>
вать</translation>
    </message>
    <message>
        <source>Конс-<byte value="xd"/>
танта</source>
        <translation>Конс-<byte value="xd"/>
танта</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Территория:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>ЛПУ:</translation>
    </message>
    <message>
        <source>Враховувати</source>
        <translation>Учитывать</translation>
    </message>
    <message>
        <source>Константа</source>
        <translation>Константа</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Статус</translation>
    </message>
</context>
<context>
    <name>exchange::ChosenTablesPage</name>
    <message>
        <source>Показати вибрані таблиці</source>
        <translation>Показать выбранные таблицы</translation>
    </message>
    <message>
        <source>Зберегти відмічені таблиці</source>
        <translation>Сохранить отмеченные таблицы</translation>
    </message>
    <message>
        <source>Відмітити збережені таблиці</source>
        <translation>Отметить сохранённые таблицы</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Дані</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Дані відсутні!
Можливо не вибрані вузли в якомусь з дерев: таблиць, розрізів або ЛПУ.</source>
        <translation>Данные отсутствуют!
Возможно, не выбраны узлы в каком-то из деревьев: таблиц, разрезов или ЛПУ.</translation>
    </message>
</context>
<context>
    <name>exchange::DataWindow</name>
    <message>
        <source>Ім&apos;я таблиці (Результат)</source>
        <translation>Имя таблицы (Результат)</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Показувати дерево: Форм</source>
        <translation>Показывать дерево: Форм</translation>
    </message>
    <message>
        <source>Показників</source>
        <translation>Показателей</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Дерево ЛПУ</translation>
    </message>
    <message>
        <source>Задані</source>
        <translation>Заданные</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Присутствуют</translation>
    </message>
    <message>
        <source>Оберіть необхідні таблиці!</source>
        <translation>Выберите необходимые таблицы!</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ!</source>
        <translation>Выберите необходимые ЛПУ!</translation>
    </message>
</context>
<context>
    <name>exchange::DirectoryExchangeWindow</name>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Имя таблицы</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Назва довідника</source>
        <translation>Название справочника</translation>
    </message>
    <message>
        <source>Фільтрація (відповідно заданих умов)</source>
        <translation>Фильтрация (согласно заданным условиям)</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Вибір</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Введення</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Умови</source>
        <translation>Условия</translation>
    </message>
    <message>
        <source>Вибрати всі довідники</source>
        <translation>Выбрать все справочники</translation>
    </message>
    <message>
        <source>Зняти вибір всіх довідників</source>
        <translation>Снять выбор всех справочников</translation>
    </message>
    <message>
        <source>Вибрати довідники фільтрації</source>
        <translation>Выбрать справочники фильтрации</translation>
    </message>
    <message>
        <source>Вибрати довідники режиму фільтрації</source>
        <translation>Выбрать справочники режима фильтрации</translation>
    </message>
    <message>
        <source>Умови фільтрації</source>
        <translation>Условия фильтрации</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Не вдається отримати інформацію про форми/таблиці!</source>
        <translation>Не удаётся получить информацию о формах/таблицах!</translation>
    </message>
    <message>
        <source>Оберіть необхідні довідники!</source>
        <translation>Выберите необходимые справочники!</translation>
    </message>
    <message>
        <source>Очищати довідники перед імпортом:</source>
        <translation>Очищать справочники перед импортом:</translation>
    </message>
</context>
<context>
    <name>exchange::ExchangeWindow</name>
    <message>
        <source>Дія (Опис)</source>
        <translation>Действие (Описание)</translation>
    </message>
</context>
<context>
    <name>exchange::ExportPathField</name>
    <message>
        <source>Папка експорту:</source>
        <translation>Папка экспорта:</translation>
    </message>
    <message>
        <source>Шлях експорту...</source>
        <translation>Путь экспорта...</translation>
    </message>
    <message>
        <source>Не вдається створити директорію! Невірно заданий шлях експорту!</source>
        <translation>Не удаётся создать каталог! Неверно задан путь экспорта!</translation>
    </message>
</context>
<context>
    <name>exchange::FilterPages</name>
    <message>
        <source>Вибір  </source>
        <translation>Выбор  </translation>
    </message>
    <message>
        <source>Введення</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source> Форми, Показники</source>
        <translation> Формы, показатели</translation>
    </message>
    <message>
        <source>Добавити</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Таблиця:</source>
        <translation>Таблица:</translation>
    </message>
</context>
<context>
    <name>exchange::ImportPathField</name>
    <message>
        <source>Папка імпорту:</source>
        <translation>Папка импорта:</translation>
    </message>
    <message>
        <source>Шлях імпорту...</source>
        <translation>Путь импорта...</translation>
    </message>
</context>
<context>
    <name>exchange::RecodingPage</name>
    <message>
        <source>Для всіх</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <source>Поточні ключі</source>
        <translation>Текущие ключи</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>Год:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Территория:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>ЛПУ:</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Подразделение:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Нові ключі</source>
        <translation>Новые ключи</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Разрезы</translation>
    </message>
    <message>
        <source>- Всі роки</source>
        <translation>- Все годы</translation>
    </message>
    <message>
        <source>- Всі області</source>
        <translation>- Все области</translation>
    </message>
    <message>
        <source>- Всі групи</source>
        <translation>- Все группы</translation>
    </message>
    <message>
        <source>- Всі території</source>
        <translation>- Все территории</translation>
    </message>
    <message>
        <source>- Всі ЛПЗ</source>
        <translation>- Все ЛПУ</translation>
    </message>
    <message>
        <source>- Всі Підрозділи</source>
        <translation>- Все подразделения</translation>
    </message>
    <message>
        <source>- Список форм</source>
        <translation>- Список форм</translation>
    </message>
    <message>
        <source>- Список таблиць</source>
        <translation>- Список таблиц</translation>
    </message>
    <message>
        <source>Одна форма</source>
        <translation>Одна форма</translation>
    </message>
    <message>
        <source>Список форм</source>
        <translation>Список форм</translation>
    </message>
    <message>
        <source>Всі форми</source>
        <translation>Все формы</translation>
    </message>
    <message>
        <source>Одна таблиця</source>
        <translation>Одна таблица</translation>
    </message>
    <message>
        <source>Список таблиць</source>
        <translation>Список таблиц</translation>
    </message>
    <message>
        <source>Всі таблиці</source>
        <translation>Все таблицы</translation>
    </message>
    <message>
        <source>Файли</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Форми:</source>
        <translation>Формы:</translation>
    </message>
    <message>
        <source>Таблиці:</source>
        <translation>Таблицы:</translation>
    </message>
    <message>
        <source>- Всі розрізи</source>
        <translation>- Все разрезы</translation>
    </message>
</context>
<context>
    <name>exchange::TConfirmExpIpmTablesWarningDlg</name>
    <message>
        <source>Експорт/імпорт таблиць</source>
        <translation>Экспорт/импорт таблиц</translation>
    </message>
    <message>
        <source>Давати таку ж відповідь при повторенні цієї ситуації</source>
        <translation>Давать такой же ответ при повторении этой ситуации</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Пропуст&amp;ити</source>
        <translation>Пропуст&amp;ить</translation>
    </message>
    <message>
        <source>&amp;Відмінити</source>
        <translation>&amp;Отменить</translation>
    </message>
</context>
<context>
    <name>exchange::TConfirmImpTablesFromDBFWarningDlg</name>
    <message>
        <source>Давати таку ж відповідь при повторенні цієї ситуації</source>
        <translation>Давать такой же ответ при повторении этой ситуации</translation>
    </message>
    <message>
        <source>Імпорт DBF файлів</source>
        <translation>Импорт DBF-файлов</translation>
    </message>
    <message>
        <source>%1 %2 знайдено записи з однаковими ключами!</source>
        <translation>%1 %2 найдены записи с одинаковыми ключами!</translation>
    </message>
    <message>
        <source>У файлі</source>
        <translation>В файле</translation>
    </message>
    <message>
        <source>Реквізити таблиці:</source>
        <translation>Реквизиты таблицы:</translation>
    </message>
    <message>
        <source>Так - пропустити строку та продовжити імпорт.<byte value="xd"/>
Відмінити - відміна імпорту з видаленням цієї таблиці.</source>
        <translation>Да - пропустить строку и продолжить импорт.<byte value="xd"/>
Отменить - отмена импорта с удалением этой таблицы.</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Відмінити</source>
        <translation>&amp;Отменить</translation>
    </message>
</context>
<context>
    <name>exchange::TControlDataDBF</name>
    <message>
        <source>Обробка даних в DBF-файлах: наявність інформації, імпорт та видалення таблиць, перекодування ключів</source>
        <translation>Обработка данных в DBF-файлах: наличие информации, импорт и удаление таблиц, перекодировка ключей</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Имя таблицы</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Відображати назви реквізитів</source>
        <translation>Отображать названия реквизитов</translation>
    </message>
    <message>
        <source>Відмітити всі</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Вибір файлів</source>
        <translation>Выбор файлов</translation>
    </message>
    <message>
        <source>Шлях до DBF таблиць:</source>
        <translation>Путь к DBF-таблицам:</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Назва розрізу</source>
        <translation>Название разреза</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Назва області</source>
        <translation>Название области</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Название группы</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>Назва території</source>
        <translation>Название территории</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Назва ЛПЗ</source>
        <translation>Название ЛПУ</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Подразделение</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Название подразделения</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Наявність форм</source>
        <translation>Наличие форм</translation>
    </message>
    <message>
        <source>Наявність таблиць</source>
        <translation>Наличие таблиц</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Перокодування кодів</source>
        <translation>Перекодировка кодов</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Зберегти протокол</source>
        <translation>Сохранить протокол</translation>
    </message>
    <message>
        <source>Блокнот</source>
        <translation>Блокнот</translation>
    </message>
    <message>
        <source>Відкрити протокол в редакторі</source>
        <translation>Открыть протокол в редакторе</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Очистити протокол</source>
        <translation>Очистить протокол</translation>
    </message>
    <message>
        <source>Формувати</source>
        <translation>Формировать</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Формировать в файл</translation>
    </message>
    <message>
        <source>Немає записів для виводу!</source>
        <translation>Нет записей для вывода!</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Перекодувати вибрані реквізити</source>
        <translation>Перекодировать выбранные реквизиты</translation>
    </message>
    <message>
        <source>Таблиці: </source>
        <translation>Таблицы: </translation>
    </message>
    <message>
        <source> не буде враховано.</source>
        <translation> не будут учтены.</translation>
    </message>
    <message>
        <source>Такі таблиці вже є в списку.</source>
        <translation>Такие таблицы уже есть в списке.</translation>
    </message>
    <message>
        <source>Не правильна структура : </source>
        <translation>Неправильная структура : </translation>
    </message>
    <message>
        <source>Немає таблиць для виводу!</source>
        <translation>Нет таблиц для вывода!</translation>
    </message>
    <message>
        <source>Не вдалося сформувати список форм: </source>
        <translation>Не удалось сформировать список форм: </translation>
    </message>
    <message>
        <source>У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!</source>
        <translation>В отмеченных для импорта таблицах есть реквизиты, отсутствующие в справочниках!</translation>
    </message>
    <message>
        <source>Продовжити процедуру імпорту?</source>
        <translation>Продолжить процедуру импорта?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт таблиць...</source>
        <translation>Подождите. Выполняется импорт таблиц...</translation>
    </message>
    <message>
        <source>У відмічених таблицях буде перекодовано вибрані реквізити</source>
        <translation>В отмеченных таблицах будут перекодированы выбранные реквизиты</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Невдається відкрити файл: </source>
        <translation>Не удаётся открыть файл: </translation>
    </message>
    <message>
        <source>По даній команді буде проведено процедуру видалення відмічених таблиць!</source>
        <translation>По данной команде будет проведена процедура удаления отмеченных таблиц!</translation>
    </message>
    <message>
        <source>Відсутність інформації</source>
        <translation>Отсутствие информации</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Печатать</translation>
    </message>
    <message>
        <source>Друкувати протокол</source>
        <translation>Печатать протокол</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Шрифт протоколу</source>
        <translation>Шрифт протокола</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Перегляд протоколу</source>
        <translation>Просмотр протокола</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Отменить фильтр</translation>
    </message>
    <message>
        <source>Протокол </source>
        <translation>Протокол </translation>
    </message>
    <message>
        <source> - не є цілим числом!</source>
        <translation> - не является целым числом!</translation>
    </message>
    <message>
        <source>Вибіріть файл для порівняння!</source>
        <translation>Выберите файл для сравнения!</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>exchange::TDoubleRecDBFUserChoiceFrm</name>
    <message>
        <source>Створення дублів таблиць</source>
        <translation>Создание дублей таблиц</translation>
    </message>
    <message>
        <source>Перекодування таблиць за заданими параметрами приведе до створення в DBF-файлах дублів таблиць.<byte value="xd"/>
Можливі причини:<byte value="xd"/>
    - Нові реквізити співпадають з реквізитами вже існуючих таблиць;<byte value="xd"/>
    - Декілька таблиць будуть перекодовані на однакові коди.<byte value="xd"/>
<byte value="xd"/>
Коди реквізитів таблиць, які дублюються:</source>
        <translation>Перекодировка таблиц по заданным параметрам приведёт к созданию в DBF-файлах дублей таблиц.<byte value="xd"/>
Возможные причины:<byte value="xd"/>
    - Новые реквизиты совпадают с реквизитами уже существующих таблиц;<byte value="xd"/>
    - Несколько таблиц будут перекодированы в одинаковые коды.<byte value="xd"/>
<byte value="xd"/>
Коды реквизитов дублирующихся таблиц:</translation>
    </message>
    <message>
        <source>Пропустити перекодування даної таблиці</source>
        <translation>Пропустить перекодировку данной таблицы</translation>
    </message>
    <message>
        <source>Відмінити перекодування</source>
        <translation>Отменить перекодировку</translation>
    </message>
</context>
<context>
    <name>exchange::TExportSysTables</name>
    <message>
        <source>Експорт довідників</source>
        <translation>Экспорт справочников</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці експорту</source>
        <translation>Имя таблицы экспорта</translation>
    </message>
    <message>
        <source>Скасувати експорт</source>
        <translation>Отменить экспорт</translation>
    </message>
    <message>
        <source>Перезаписувати файл</source>
        <translation>Перезаписывать файл</translation>
    </message>
    <message>
        <source>Додавати дані в файл</source>
        <translation>Добавлять данные в файл</translation>
    </message>
    <message>
        <source>Експортувати в &amp;DBF формат</source>
        <translation>Экспортировать в &amp;DBF-формат</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Додаткові параметри фільтрації</source>
        <translation>Дополнительные параметры фильтрации</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Режим експорту:</source>
        <translation>Режим экспорта:</translation>
    </message>
    <message>
        <source>Не заданий шлях експорту довідників!</source>
        <translation>Не задан путь экспорта справочников!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте експортувати обрані довідники?</source>
        <translation>Вы действительно хотите экспортировать выбранные справочники?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується експорт довідників...</source>
        <translation>Подождите. Выполняется экспорт справочников...</translation>
    </message>
    <message>
        <source>Початок експорту довідників.</source>
        <translation>Начало экспорта справочников.</translation>
    </message>
    <message>
        <source>Експорт довідників виконано.</source>
        <translation>Экспорт справочников выполнен.</translation>
    </message>
    <message>
        <source>Експорт довідників скасовано.</source>
        <translation>Экспорт справочников отменён.</translation>
    </message>
    <message>
        <source>Не можливо виконати експорт, оскільки відсутні довідники!</source>
        <translation>Невозможно выполнить экспорт, поскольку отсутствуют справочники!</translation>
    </message>
</context>
<context>
    <name>exchange::TExportTables</name>
    <message>
        <source>Експорт таблиць</source>
        <translation>Экспорт таблиц</translation>
    </message>
    <message>
        <source>Скасувати експорт</source>
        <translation>Отменить экспорт</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>Експорт з реквізитами користувача</source>
        <translation>Экспорт с реквизитами пользователя</translation>
    </message>
    <message>
        <source>Налаштування реквізитів користувача</source>
        <translation>Настройка реквизитов пользователя</translation>
    </message>
    <message>
        <source>Реквізити експорту: %1</source>
        <translation>Реквизиты экспорта: %1</translation>
    </message>
    <message>
        <source>Режим реквізитів:   Задані</source>
        <translation>Режим реквизитов:   Заданные</translation>
    </message>
    <message>
        <source>Задані</source>
        <translation>Заданные</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Присутствуют</translation>
    </message>
    <message>
        <source>Перезаписувати файл</source>
        <translation>Перезаписывать файл</translation>
    </message>
    <message>
        <source>Додавати дані в файл</source>
        <translation>Добавлять данные в файл</translation>
    </message>
    <message>
        <source>Експортувати нульові рядки</source>
        <translation>Экспортировать нулевые строки</translation>
    </message>
    <message>
        <source>Не експортувати нульові рядки</source>
        <translation>Не экспортировать нулевые строки</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Режим експорту:</source>
        <translation>Режим экспорта:</translation>
    </message>
    <message>
        <source>Вибрані таблиці</source>
        <translation>Выбранные таблицы</translation>
    </message>
    <message>
        <source>Перегляд таблиці</source>
        <translation>Просмотр таблицы</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Не можливо виконати експорт таблиць,
оскільки відсутні ЛПЗ!</source>
        <translation>Невозможно выполнить экспорт таблиц,
поскольку отсутствуют ЛПУ!</translation>
    </message>
    <message>
        <source>Не заданий шлях експорту таблиць!</source>
        <translation>Не задан путь экспорта таблиц!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте експортувати обрані таблиці?</source>
        <translation>Вы действительно хотите экспортировать выбранные таблицы?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується експорт таблиць...</source>
        <translation>Подождите. Выполняется экспорт таблиц...</translation>
    </message>
    <message>
        <source>Для експорту з реквізитами користувача,
необхідно відмітити тільки один ЛПЗ!</source>
        <translation>Для экспорта с реквизитами пользователя
необходимо отметить только одно ЛПУ!</translation>
    </message>
    <message>
        <source>Для експорту з реквізитами користувача,
необхідно встановити режим експоту - Перезаписувати файл!</source>
        <translation>Для экспорта с реквизитами пользователя
необходимо установить режим экспорта «Перезаписывать файл»!</translation>
    </message>
</context>
<context>
    <name>exchange::TImportSelectPathDial</name>
    <message>
        <source>Вкладені папки: %1</source>
        <translation>Вложенные папки: %1</translation>
    </message>
    <message>
        <source>проглядати</source>
        <translation>просматривать</translation>
    </message>
    <message>
        <source>не проглядати</source>
        <translation>не просматривать</translation>
    </message>
    <message>
        <source>Огляд папок і файлів</source>
        <translation>Обзор папок и файлов</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Вибір папок, файлів</source>
        <translation>Выбор папок, файлов</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Скасувати вибір</source>
        <translation>Отменить выбор</translation>
    </message>
    <message>
        <source>Перегляд вкладених папок при імпорті</source>
        <translation>Просмотр вложенных папок при импорте</translation>
    </message>
    <message>
        <source>Папки і файли, що імпортуються: </source>
        <translation>Импортируемые папки и файлы: </translation>
    </message>
</context>
<context>
    <name>exchange::TImportSysTables</name>
    <message>
        <source>Імпорт довідників</source>
        <translation>Импорт справочников</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці імпорту</source>
        <translation>Имя таблицы импорта</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Скасувати імпорт системних таблиць</source>
        <translation>Отменить импорт системных таблиц</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Зберігати дані користувача у довідн.&quot;Назви стовпців&quot;</source>
        <translation>Сохранять данные пользователя в справочн. &quot;Названия столбцов&quot;</translation>
    </message>
    <message>
        <source>Відсутні в DBF файлі</source>
        <translation>Отсутствуют в DBF-файле</translation>
    </message>
    <message>
        <source>Відсутні в базі</source>
        <translation>Отсутствуют в базе</translation>
    </message>
    <message>
        <source>З відмінностями</source>
        <translation>С отличиями</translation>
    </message>
    <message>
        <source>Формувати протокол в Excel</source>
        <translation>Формировать протокол в Excel</translation>
    </message>
    <message>
        <source>Звичайне порівняння</source>
        <translation>Обычное сравнение</translation>
    </message>
    <message>
        <source>Порівняння файлів для видалення</source>
        <translation>Сравнение файлов для удаления</translation>
    </message>
    <message>
        <source>Формувати протокол в Excell</source>
        <translation>Формировать протокол в Excel</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Імпортувати системні таблиці</source>
        <translation>Импортировать системные таблицы</translation>
    </message>
    <message>
        <source>Порівняння довідників</source>
        <translation>Сравнение справочников</translation>
    </message>
    <message>
        <source>Порівняти довідники</source>
        <translation>Сравнить справочники</translation>
    </message>
    <message>
        <source>Вилучити записи</source>
        <translation>Удалить записи</translation>
    </message>
    <message>
        <source>Протокол вилучення</source>
        <translation>Протокол удаления</translation>
    </message>
    <message>
        <source>Відображати в протоколі записи</source>
        <translation>Отображать в протоколе записи</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Порівняння</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Вилучення</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>Формат:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте імпортувати обрані довідники?</source>
        <translation>Вы действительно хотите импортировать выбранные справочники?</translation>
    </message>
    <message>
        <source>Вибрані довідники будуть замінені довідниками, що імпортуються!</source>
        <translation>Выбранные справочники будут заменены импортируемыми справочниками!</translation>
    </message>
    <message>
        <source>Не заданий шлях імпорту довідників!</source>
        <translation>Не задан путь импорта справочников!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт довідників...</source>
        <translation>Подождите. Выполняется импорт справочников...</translation>
    </message>
    <message>
        <source>Початок імпорту довідників.</source>
        <translation>Начало импорта справочников.</translation>
    </message>
    <message>
        <source>Імпорт довідників виконано.</source>
        <translation>Импорт справочников выполнен.</translation>
    </message>
    <message>
        <source>Імпорт довідників скасовано.</source>
        <translation>Импорт справочников отменён.</translation>
    </message>
    <message>
        <source>Не заданий шлях до довідників!</source>
        <translation>Не задан путь к справочникам!</translation>
    </message>
    <message>
        <source>Вибіріть записи, які потрібно виводити!</source>
        <translation>Выберите записи, которые нужно выводить!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується порівняння довідників...</source>
        <translation>Подождите. Выполняется сравнение справочников...</translation>
    </message>
    <message>
        <source>Початок порівняння довідників</source>
        <translation>Начало сравнения справочников</translation>
    </message>
    <message>
        <source>Порівняння довідників виконане.</source>
        <translation>Сравнение справочников выполнено.</translation>
    </message>
    <message>
        <source>Порівняння довідників скасовано.</source>
        <translation>Сравнение справочников отменено.</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується процедура...</source>
        <translation>Подождите. Выполняется процедура...</translation>
    </message>
    <message>
        <source>Початок процедури</source>
        <translation>Начало процедуры</translation>
    </message>
    <message>
        <source>Процедура виконана.</source>
        <translation>Процедура выполнена.</translation>
    </message>
    <message>
        <source>Процедура скасована.</source>
        <translation>Процедура отменена.</translation>
    </message>
    <message>
        <source>Не можливо виконати імпорт, оскільки відсутні довідники!</source>
        <translation>Невозможно выполнить импорт, поскольку отсутствуют справочники!</translation>
    </message>
    <message>
        <source>Не можливо виконати порівняння, оскільки відсутні довідники!</source>
        <translation>Невозможно выполнить сравнение, поскольку отсутствуют справочники!</translation>
    </message>
    <message>
        <source>Не можливо виконати процедуру, оскільки відсутні довідники!</source>
        <translation>Невозможно выполнить процедуру, поскольку отсутствуют справочники!</translation>
    </message>
</context>
<context>
    <name>exchange::TImportTables</name>
    <message>
        <source>Імпорт таблиць</source>
        <translation>Импорт таблиц</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Скасувати імпорт таблиць</source>
        <translation>Отменить импорт таблиц</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Імпортувати таблиці</source>
        <translation>Импортировать таблицы</translation>
    </message>
    <message>
        <source>Порівняти</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Порівняти таблиці</source>
        <translation>Сравнить таблицы</translation>
    </message>
    <message>
        <source>Режим реквізитів:   Задані</source>
        <translation>Режим реквизитов:   Заданные</translation>
    </message>
    <message>
        <source>Імпорт таблиць по заданим реквізитам</source>
        <translation>Импорт таблиц по заданным реквизитам</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Присутствуют</translation>
    </message>
    <message>
        <source>Імпорт таблиць по присутнім реквізитам</source>
        <translation>Импорт таблиц по имеющимся реквизитам</translation>
    </message>
    <message>
        <source>Відсутні в DBF файлі</source>
        <translation>Отсутствуют в DBF-файле</translation>
    </message>
    <message>
        <source>Відсутні в базі</source>
        <translation>Отсутствуют в базе</translation>
    </message>
    <message>
        <source>З відмінностями</source>
        <translation>С отличиями</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Порівняння</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Записи</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Не можливо виконати дію,
оскільки відсутні ЛПЗ!</source>
        <translation>Невозможно выполнить действие,
поскольку отсутствуют ЛПУ!</translation>
    </message>
    <message>
        <source>Не заданий шлях імпорту таблиць!</source>
        <translation>Не задан путь импорта таблиц!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте імпортувати обрані таблиці?</source>
        <translation>Вы действительно хотите импортировать выбранные таблицы?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт таблиць...</source>
        <translation>Подождите. Выполняется импорт таблиц...</translation>
    </message>
    <message>
        <source>Не заданий шлях до таблиць!</source>
        <translation>Не задан путь к таблицам!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується порівняння таблиць...</source>
        <translation>Подождите. Выполняется сравнение таблиц...</translation>
    </message>
    <message>
        <source>Порівняння таблиць</source>
        <translation>Сравнение таблиц</translation>
    </message>
</context>
<context>
    <name>exchange::TImportZentravSysTables</name>
    <message>
        <source>Імпорт довідників з &quot;Зентраву&quot; (DOS)</source>
        <translation>Импорт справочников из &quot;Зентрава&quot; (DOS)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці імпорту</source>
        <translation>Имя таблицы импорта</translation>
    </message>
    <message>
        <source>Скасувати імпорт</source>
        <translation>Отменить импорт</translation>
    </message>
    <message>
        <source>Скасувати імпорт довідників</source>
        <translation>Отменить импорт справочников</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>Імпортувати системні таблиці</source>
        <translation>Импортировать системные таблицы</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Не заданий шлях імпорту довідників!</source>
        <translation>Не задан путь импорта справочников!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте імпортувати обрані довідники?</source>
        <translation>Вы действительно хотите импортировать выбранные справочники?</translation>
    </message>
    <message>
        <source>Вибрані довідники будуть замінені довідниками, що імпортуються!</source>
        <translation>Выбранные справочники будут заменены импортируемыми справочниками!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт довідників...</source>
        <translation>Подождите. Выполняется импорт справочников...</translation>
    </message>
    <message>
        <source>Початок імпорту довідників.</source>
        <translation>Начало импорта справочников.</translation>
    </message>
    <message>
        <source>Імпорт довідників виконано.</source>
        <translation>Импорт справочников выполнен.</translation>
    </message>
    <message>
        <source>Імпорт довідників скасовано.</source>
        <translation>Импорт справочников отменён.</translation>
    </message>
    <message>
        <source>Фільтрація</source>
        <translation>Фильтрация</translation>
    </message>
    <message>
        <source>Режим фільтрації імпорту</source>
        <translation>Режим фильтрации импорта</translation>
    </message>
    <message>
        <source>Імпорт довідників</source>
        <translation>Импорт справочников</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Не можливо виконати імпорт, оскільки відсутні довідники!</source>
        <translation>Невозможно выполнить импорт, поскольку отсутствуют справочники!</translation>
    </message>
</context>
<context>
    <name>exchange::TRenameForm</name>
    <message>
        <source>Продовжити процедуру перекодування?</source>
        <translation>Продолжить процедуру перекодировки?</translation>
    </message>
    <message>
        <source>Підтвердження...</source>
        <translation>Подтверждение...</translation>
    </message>
    <message>
        <source>Не вибрана форма або таблиця для перекодування!</source>
        <translation>Не выбрана форма или таблица для перекодировки!</translation>
    </message>
    <message>
        <source>Протокол перекодування</source>
        <translation>Протокол перекодировки</translation>
    </message>
    <message>
        <source>Видаляти вімічені таблиці з бази?</source>
        <translation>Удалять отмеченные таблицы из базы?</translation>
    </message>
    <message>
        <source>Протокол видалення</source>
        <translation>Протокол удаления</translation>
    </message>
    <message>
        <source>Назва довідника</source>
        <translation>Название справочника</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Печатать</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Перекодування відповідних показників</source>
        <translation>Перекодировка соответствующих показателей</translation>
    </message>
    <message>
        <source>Таблиці: SPPOK (CHISLIT, ZNAMET), WCONMT (PVIR), WCONMF (PVIR), WCONMG (CHISLIT, ZNAMEN), SUM47 (ALG47)</source>
        <translation>Таблицы: SPPOK (CHISLIT, ZNAMET), WCONMT (PVIR), WCONMF (PVIR), WCONMG (CHISLIT, ZNAMEN), SUM47 (ALG47)</translation>
    </message>
    <message>
        <source>Таблиця PMAKET ( NZAP, FORMA)</source>
        <translation>Таблица PMAKET ( NZAP, FORMA)</translation>
    </message>
    <message>
        <source>Таблиця STABLES (NAZV, NSH, NRASTR)</source>
        <translation>Таблица STABLES (NAZV, NSH, NRASTR)</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Перекодування кодів форм в довідниках</source>
        <translation>Перекодировка кодов форм в справочниках</translation>
    </message>
    <message>
        <source>Видалення опису форм/таблиць в довідниках</source>
        <translation>Удаление описания форм/таблиц в справочниках</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Формы</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Вибрати все</source>
        <translation>Выбрать всё</translation>
    </message>
    <message>
        <source>Вибрати всі довідники</source>
        <translation>Выбрать все справочники</translation>
    </message>
    <message>
        <source>Зняти вибір</source>
        <translation>Снять выбор</translation>
    </message>
    <message>
        <source>Зняти вибір всіх довідників</source>
        <translation>Снять выбор всех справочников</translation>
    </message>
    <message>
        <source>Враховувати додаткові поля в довідниках</source>
        <translation>Учитывать дополнительные поля в справочниках</translation>
    </message>
    <message>
        <source>Код: </source>
        <translation>Код: </translation>
    </message>
    <message>
        <source>Новий код:</source>
        <translation>Новый код:</translation>
    </message>
</context>
<context>
    <name>exchange::TTrevaskExportProperties</name>
    <message>
        <source>Використовувати таблицю перекодування ЛПЗ з файлу – ReCodeLPZ.txt</source>
        <translation>Использовать таблицу перекодировки ЛПУ из файла – ReCodeLPZ.txt</translation>
    </message>
    <message>
        <source>Реквізити користувача</source>
        <translation>Реквизиты пользователя</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>exchange::TUpdateSysTables</name>
    <message>
        <source>Оновлення довідників</source>
        <translation>Обновление справочников</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Имя таблицы</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Перервати оновлення довідників</source>
        <translation>Прервать обновление справочников</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <source>Назва довідника</source>
        <translation>Название справочника</translation>
    </message>
    <message>
        <source>Імя таблиці імпорту</source>
        <translation>Имя таблицы импорта</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт довідників...</source>
        <translation>Подождите. Выполняется импорт справочников...</translation>
    </message>
    <message>
        <source>Процес завершено.</source>
        <translation>Процесс завершён.</translation>
    </message>
</context>
<context>
    <name>exchange::TableViewPage</name>
    <message>
        <source>Помилка при виконанні запиту!
Код помилки: %1
%2</source>
        <translation>Ошибка при выполнении запроса!
Код ошибки: %1
%2</translation>
    </message>
</context>
<context>
    <name>exchange::TdfmExportStupidFileDialog</name>
    <message>
        <source>Експорт записів довідника</source>
        <translation>Экспорт записей справочника</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Имя таблицы</translation>
    </message>
    <message>
        <source>Скасувати експорт</source>
        <translation>Отменить экспорт</translation>
    </message>
    <message>
        <source>перед виконанням</source>
        <translation>перед выполнением</translation>
    </message>
    <message>
        <source>після завершення</source>
        <translation>после завершения</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>Экспортировать</translation>
    </message>
    <message>
        <source>додавання</source>
        <translation>добавления</translation>
    </message>
    <message>
        <source>вилучення</source>
        <translation>удаления</translation>
    </message>
    <message>
        <source>перезаписувати</source>
        <translation>перезаписывать</translation>
    </message>
    <message>
        <source>дописувати</source>
        <translation>дописывать</translation>
    </message>
    <message>
        <source>Папка експорту</source>
        <translation>Папка экспорта</translation>
    </message>
    <message>
        <source>Папка экспорта:</source>
        <translation>Папка экспорта:</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ім&apos;я файлу:</source>
        <translation>Имя файла:</translation>
    </message>
    <message>
        <source>Створювати файл для:</source>
        <translation>Создавать файл для:</translation>
    </message>
    <message>
        <source>Файл експорту: </source>
        <translation>Файл экспорта: </translation>
    </message>
    <message>
        <source>Показувати діалог експорту:</source>
        <translation>Показывать диалог экспорта:</translation>
    </message>
    <message>
        <source>Вкажіть шлях експорту, обравши папку експорту довідника!</source>
        <translation>Укажите путь экспорта, выбрав папку экспорта справочника!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується експорт довідника...</source>
        <translation>Подождите. Выполняется экспорт справочника...</translation>
    </message>
</context>
<context>
    <name>exchange::TfrmFilterAlgExpOpt</name>
    <message>
        <source>Додаткові параметри фільтрації експорту</source>
        <translation>Дополнительные параметры фильтрации экспорта</translation>
    </message>
    <message>
        <source>Використовувати наступні поля для фільтрації довідників:</source>
        <translation>Использовать следующие поля для фильтрации справочников:</translation>
    </message>
    <message>
        <source>Форма, Таблиця або П-вираз</source>
        <translation>Форма, таблица или П-выражение</translation>
    </message>
    <message>
        <source>Таблиця або П-вираз</source>
        <translation>Таблица или П-выражение</translation>
    </message>
    <message>
        <source>Форма, таблиця або Чисельник, Знаменник</source>
        <translation>Форма, таблица или Числитель, Знаменатель</translation>
    </message>
    <message>
        <source>Форма або Чисельник, Знаменник</source>
        <translation>Форма или Числитель, Знаменатель</translation>
    </message>
    <message>
        <source>Таблиця або Алгоритм</source>
        <translation>Таблица или Алгоритм</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>maintenance::ConfirmTablesQuestion</name>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Ні</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>maintenance::KeySetEditor</name>
    <message>
        <source>Взяти розріз, вибраний у дереві</source>
        <translation>Взять разрез, выбранный в дереве</translation>
    </message>
    <message>
        <source>Взяти вузол, вибраний у дереві ЛПЗ</source>
        <translation>Взять узел, выбранный в дереве ЛПУ</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Вибір</source>
        <translation>Выбор</translation>
    </message>
</context>
<context>
    <name>maintenance::KeySetRowsWindow</name>
    <message>
        <source>Протокол (%1.txt)</source>
        <translation>Протокол (%1.txt)</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Перекодировать</translation>
    </message>
    <message>
        <source> поточну таблицю</source>
        <translation> текущую таблицу</translation>
    </message>
    <message>
        <source> відмічені таблиці</source>
        <translation> отмеченные таблицы</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Необхідно вибрати таблицю або відмітити таблиці в дереві!</source>
        <translation>Необходимо выбрать таблицу или отметить таблицы в дереве!</translation>
    </message>
    <message>
        <source>Записи з вибраними реквізитами буде видалено з таблиць: %1.<byte value="xd"/>
Продовжити?</source>
        <translation>Записи с выбранными реквизитами будут удалены из таблиц: %1.<byte value="xd"/>
Продолжить?</translation>
    </message>
</context>
<context>
    <name>maintenance::KeySetWindow</name>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
</context>
<context>
    <name>maintenance::TConfirmSaveDlg</name>
    <message>
        <source>Збереження таблиці</source>
        <translation>Сохранение таблицы</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Т&amp;ак для всих</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>Пропуст&amp;ити</source>
        <translation>Пропуст&amp;ить</translation>
    </message>
    <message>
        <source>&amp;Відмінити</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Замінити існуючі записи?</source>
        <translation>Заменить существующие записи?</translation>
    </message>
</context>
<context>
    <name>maintenance::TConfirmTablesDialog</name>
    <message>
        <source>Підтвердження видалення таблиці</source>
        <translation>Подтверждение удаления таблицы</translation>
    </message>
    <message>
        <source>Таблиця %1 містить дані!<byte value="xd"/>
Видалити таблицю разом з даними?</source>
        <translation>Таблица %1 содержит данные!<byte value="xd"/>
Удалить таблицу вместе с данными?</translation>
    </message>
</context>
<context>
    <name>maintenance::TConfirmTablesWarningDlg</name>
    <message>
        <source>Підтвердження операції</source>
        <translation>Подтверждение операции</translation>
    </message>
</context>
<context>
    <name>maintenance::TCopyTabl</name>
    <message>
        <source>Таблиця 1</source>
        <translation>Таблица 1</translation>
    </message>
    <message>
        <source>Таблиця 2</source>
        <translation>Таблица 2</translation>
    </message>
</context>
<context>
    <name>maintenance::TCreateTables</name>
    <message>
        <source>Протокол (TableCreateProtocol.txt)</source>
        <translation>Протокол (TableCreateProtocol.txt)</translation>
    </message>
    <message>
        <source>Створення, очистка та видалення таблиць</source>
        <translation>Создание, очистка и удаление таблиц</translation>
    </message>
    <message>
        <source>Створити таблиці</source>
        <translation>Создать таблицы</translation>
    </message>
    <message>
        <source>Створити відмічені таблиці, яких немає в базі</source>
        <translation>Создать отмеченные таблицы, которых нет в базе</translation>
    </message>
    <message>
        <source>Очистити таблиці</source>
        <translation>Очистить таблицы</translation>
    </message>
    <message>
        <source>Видалити всі записи відмічених таблиць</source>
        <translation>Удалить все записи отмеченных таблиц</translation>
    </message>
    <message>
        <source>Видалити таблиці</source>
        <translation>Удалить таблицы</translation>
    </message>
    <message>
        <source>Видалити відмічені таблиці з бази</source>
        <translation>Удалить отмеченные таблицы из базы</translation>
    </message>
    <message>
        <source>Перестворити таблиці</source>
        <translation>Пересоздать таблицы</translation>
    </message>
    <message>
        <source>Привести відмічені таблиці до опису в довіднику, зберігши записи</source>
        <translation>Привести отмеченные таблицы к описанию в справочнике, сохранив записи</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Необхідно відмітити таблиці в дереві!</source>
        <translation>Необходимо отметить таблицы в дереве!</translation>
    </message>
    <message>
        <source>Всі записи відмічених таблиць буде видалено: %1.</source>
        <translation>Все записи отмеченных таблиц будут удалены: %1.</translation>
    </message>
    <message>
        <source>Відмічені таблиці буде видалено з бази: %1.</source>
        <translation>Отмеченные таблицы будут удалены из базы: %1.</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
</context>
<context>
    <name>maintenance::TDeleteTabl</name>
    <message>
        <source>Реквізити</source>
        <translation>Реквизиты</translation>
    </message>
</context>
<context>
    <name>maintenance::TRecodeTabl</name>
    <message>
        <source>Старі реквізити</source>
        <translation>Старые реквизиты</translation>
    </message>
    <message>
        <source>Нові реквізити</source>
        <translation>Новые реквизиты</translation>
    </message>
</context>
<context>
    <name>office::PreviewWindow</name>
    <message>
        <source>Перегляд</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Орієтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Змінити орієнтацію</source>
        <translation>Изменить ориентацию</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Вийти</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>По Ширині</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>По Висоті</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>Вся Сторінка</source>
        <translation>Вся страница</translation>
    </message>
</context>
<context>
    <name>office::RichProtocolPane</name>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Word</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Протокол контролю (%1)</source>
        <translation>Протокол контроля (%1)</translation>
    </message>
</context>
<context>
    <name>office::TFormPrint</name>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Дія (Опис)</source>
        <translation>Действие (Описание)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Имя таблицы</translation>
    </message>
    <message>
        <source>Друк форми</source>
        <translation>Печать формы</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Довідник форм</source>
        <translation>Справочник форм</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Відмітити всі таблиці</source>
        <translation>Отметить все таблицы</translation>
    </message>
    <message>
        <source>Зняти відмітку з усіх таблиць</source>
        <translation>Снять отметку со всех таблиц</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Пустий бланк</source>
        <translation>Пустой бланк</translation>
    </message>
    <message>
        <source>Відмітити всі табиці</source>
        <translation>Отметить все таблицы</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Закрити вікно (Esc)</source>
        <translation>Закрыть окно (Esc)</translation>
    </message>
    <message>
        <source>Реквізити титульного листа та підпису</source>
        <translation>Реквизиты титульного листа и подписи</translation>
    </message>
    <message>
        <source>Організація:</source>
        <translation>Организация:</translation>
    </message>
    <message>
        <source>Адреса:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Код за ЄДРПОУ:</source>
        <translation>Код по ЕГРПОУ:</translation>
    </message>
    <message>
        <source>Код території<byte value="xd"/>
(КОАТУУ):</source>
        <translation>Код территории<byte value="xd"/>
(КОАТУУ):</translation>
    </message>
    <message>
        <source>Керівник:</source>
        <translation>Руководитель:</translation>
    </message>
    <message>
        <source>Виконавець:</source>
        <translation>Исполнитель:</translation>
    </message>
    <message>
        <source>Дата звіту:</source>
        <translation>Дата отчёта:</translation>
    </message>
    <message>
        <source>Реквізити форми</source>
        <translation>Реквизиты формы</translation>
    </message>
    <message>
        <source>Звітний  рік:</source>
        <translation>Отчётный  год:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Територия:</source>
        <translation>Территория:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>ЛПУ:</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Подразделение:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Друкувати в формі</source>
        <translation>Печатать в форме</translation>
    </message>
    <message>
        <source>Нулі</source>
        <translation>Нули</translation>
    </message>
    <message>
        <source>Пробіли</source>
        <translation>Пробелы</translation>
    </message>
    <message>
        <source>Тире</source>
        <translation>Тире</translation>
    </message>
    <message>
        <source>Ставити замість нулів:</source>
        <translation>Ставить вместо нулей:</translation>
    </message>
    <message>
        <source>Формат виведення даних</source>
        <translation>Формат вывода данных</translation>
    </message>
    <message>
        <source>Формат шаблону</source>
        <translation>Формат шаблона</translation>
    </message>
    <message>
        <source>Формат користувача</source>
        <translation>Формат пользователя</translation>
    </message>
    <message>
        <source>Напівжирний</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>По правому краю</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>По лівому краю</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Шрифт: Розмір:</source>
        <translation>Шрифт: Размер:</translation>
    </message>
    <message>
        <source>Вирівнювання<byte value="xd"/>
значень в ячейках:</source>
        <translation>Выравнивание<byte value="xd"/>
значений в ячейках:</translation>
    </message>
    <message>
        <source>Оптимізація</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Алгоритм №1</source>
        <translation>Алгоритм №1</translation>
    </message>
    <message>
        <source>Алгоритм №2</source>
        <translation>Алгоритм №2</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту, вибору таблиць!</source>
        <translation>Ошибка при выполнении запроса выбора таблиц!</translation>
    </message>
</context>
<context>
    <name>office::TPrintPreviewReport</name>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
</context>
<context>
    <name>office::TPrintSetup</name>
    <message>
        <source>Загальні параметри друку таблиць</source>
        <translation>Общие параметры печати таблиц</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Сторінка</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Режим: Формувати в файл</source>
        <translation>Режим: Формировать в файл</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Друк за шаблоном (при його наявновсті)</source>
        <translation>Печать по шаблону (при его наличии)</translation>
    </message>
    <message>
        <source>Заголовки стовпців на кожній сторінці</source>
        <translation>Заголовки столбцов на каждой странице</translation>
    </message>
    <message>
        <source>Повна шапка</source>
        <translation>Полная шапка</translation>
    </message>
    <message>
        <source>Стовпці</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Крізні стовпці</source>
        <translation>Сквозные столбцы</translation>
    </message>
    <message>
        <source>Шаблон</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Шапка</source>
        <translation>Шапка</translation>
    </message>
    <message>
        <source>Межі</source>
        <translation>Границы</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Розташувати на</source>
        <translation>Расположить на</translation>
    </message>
    <message>
        <source>Для всіх таблиць загальні параметри задані в даному вікні</source>
        <translation>Для всех таблиц общие параметры заданы в данном окне</translation>
    </message>
    <message>
        <source>Для кожної таблиці відповідні параметри з довідника таблиць</source>
        <translation>Для каждой таблицы соответствующие параметры из справочника таблиц</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Ориентация</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>стор. в ширину</source>
        <translation>стр. в ширину</translation>
    </message>
    <message>
        <source>Застосування параметрів друку</source>
        <translation>Применение параметров печати</translation>
    </message>
    <message>
        <source>Верхнє</source>
        <translation>Верхнее</translation>
    </message>
    <message>
        <source>Нижнє</source>
        <translation>Нижнее</translation>
    </message>
    <message>
        <source>Ліве</source>
        <translation>Левое</translation>
    </message>
    <message>
        <source>Праве</source>
        <translation>Правое</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Поля (см)</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Розмір</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Друкувати назви реквізитів: </source>
        <translation>Печатать названия реквизитов: </translation>
    </message>
    <message>
        <source>Дата зводу</source>
        <translation>Дата свода</translation>
    </message>
    <message>
        <source>Назва форми</source>
        <translation>Название формы</translation>
    </message>
    <message>
        <source>Реквізити</source>
        <translation>Реквизиты</translation>
    </message>
    <message>
        <source>Назва та значення реквізиту</source>
        <translation>Название и значение реквизита</translation>
    </message>
    <message>
        <source> в одному стовбці</source>
        <translation> в одном столбце</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Название таблицы</translation>
    </message>
    <message>
        <source>Номер рядка перед назвою</source>
        <translation>Номер строки перед названием</translation>
    </message>
    <message>
        <source>Назва рядка</source>
        <translation>Название строки</translation>
    </message>
    <message>
        <source>З конфігурації</source>
        <translation>Из конфигурации</translation>
    </message>
    <message>
        <source>Фіксована</source>
        <translation>Фиксированная</translation>
    </message>
    <message>
        <source>Друкувати назву рядка в  таблиці</source>
        <translation>Печатать название строки в  таблице</translation>
    </message>
    <message>
        <source>Ширина стовбця - Найменування: </source>
        <translation>Ширина столбца - Наименование: </translation>
    </message>
    <message>
        <source>Починати друк рядка з нової сторінки</source>
        <translation>Начинать печать строки с новой страницы</translation>
    </message>
    <message>
        <source>верхнього</source>
        <translation>верхнего</translation>
    </message>
    <message>
        <source>нижнього</source>
        <translation>нижнего</translation>
    </message>
    <message>
        <source>лівого</source>
        <translation>левого</translation>
    </message>
    <message>
        <source>правого</source>
        <translation>правого</translation>
    </message>
    <message>
        <source>Невірно задано значення %1 поля!</source>
        <translation>Неверно задано значение %1 поля!</translation>
    </message>
    <message>
        <source>Не вказано назва шрифту!</source>
        <translation>Не указано название шрифта!</translation>
    </message>
    <message>
        <source>Не вказано значення розміру шрифту!</source>
        <translation>Не указано значение размера шрифта!</translation>
    </message>
</context>
<context>
    <name>office::TPrintTableList</name>
    <message>
        <source>Протокол друку (printtabl.txt)</source>
        <translation>Протокол печати (printtabl.txt)</translation>
    </message>
    <message>
        <source>Друк списка таблиць</source>
        <translation>Печать списка таблиц</translation>
    </message>
    <message>
        <source>При зміні</source>
        <translation>При изменении</translation>
    </message>
    <message>
        <source>Для всіх</source>
        <translation>Для всех</translation>
    </message>
    <message>
        <source>Ніколи</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Вперше+крізна для всіх</source>
        <translation>Впервые+сквозная для всех</translation>
    </message>
    <message>
        <source>Вибір файлу</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>*.xls *.xlsx</source>
        <translation>*.xls *.xlsx</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту: </source>
        <translation>Ошибка при выполнении запроса: </translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Не выбрано ни одной таблицы!</translation>
    </message>
    <message>
        <source>Не вибрано жодного ЛПЗ!</source>
        <translation>Не выбрано ни одного ЛПУ!</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>за ЛПЗ (форми, таблиці, розрізи)</source>
        <translation>по ЛПУ (формы, таблицы, разрезы)</translation>
    </message>
    <message>
        <source>за ЛПЗ (форми, розрізи, таблиці)</source>
        <translation>по ЛПУ (формы, разрезы, таблицы)</translation>
    </message>
    <message>
        <source>за таблицями</source>
        <translation>по таблицам</translation>
    </message>
    <message>
        <source>Нумерація стовпців</source>
        <translation>Нумерация столбцов</translation>
    </message>
    <message>
        <source>Назви стовпців</source>
        <translation>Названия столбцов</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Настройка списку стовпців</source>
        <translation>Настройка списка столбцов</translation>
    </message>
    <message>
        <source>Порядок друку</source>
        <translation>Порядок печати</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Позначити 0-й розріз</source>
        <translation>Отметить 0-й разрез</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Таблиця:</source>
        <translation>Таблица:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Вперше</source>
        <translation>Впервые</translation>
    </message>
    <message>
        <source>На окремих листах</source>
        <translation>На отдельных листах</translation>
    </message>
    <message>
        <source>На одному листі</source>
        <translation>На одном листе</translation>
    </message>
    <message>
        <source>Режим друку</source>
        <translation>Режим печати</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Шапки таблиць</source>
        <translation>Шапки таблиц</translation>
    </message>
    <message>
        <source>Розташування</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Друкувати пусті строки</source>
        <translation>Печатать пустые строки</translation>
    </message>
    <message>
        <source>Друкувати пусті таблиці</source>
        <translation>Печатать пустые таблицы</translation>
    </message>
    <message>
        <source>Розбити т-ці по ширині</source>
        <translation>Разбить т-цы по ширине</translation>
    </message>
    <message>
        <source>В ширину на</source>
        <translation>В ширину на</translation>
    </message>
    <message>
        <source>Дописувати в файл:</source>
        <translation>Дописывать в файл:</translation>
    </message>
    <message>
        <source>стор.</source>
        <translation>стр.</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>report_frame::TReportFrame</name>
    <message>
        <source>Звід по таблиці</source>
        <translation>Свод по таблице</translation>
    </message>
    <message>
        <source>Звід за списком таблиць</source>
        <translation>Свод по списку таблиц</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>За кодом</source>
        <translation>По коду</translation>
    </message>
    <message>
        <source>За № п/п</source>
        <translation>По № п/п</translation>
    </message>
    <message>
        <source>За алфавітом</source>
        <translation>По алфавиту</translation>
    </message>
    <message>
        <source>Показувати в списку: Форми</source>
        <translation>Показывать в списке: Формы</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Заголовок таблиці</source>
        <translation>Заголовок таблицы</translation>
    </message>
    <message>
        <source>Назви граф</source>
        <translation>Названия граф</translation>
    </message>
    <message>
        <source>Нумерація граф</source>
        <translation>Нумерация граф</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>Фільтрація дерева установ</source>
        <translation>Фильтрация дерева учреждений</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Підписи кнопок</source>
        <translation>Подписи кнопок</translation>
    </message>
    <message>
        <source>Книжкова орієнтація сторінки</source>
        <translation>Книжная ориентация страницы</translation>
    </message>
    <message>
        <source>Альбомна орієнтація сторінки</source>
        <translation>Альбомная ориентация страницы</translation>
    </message>
    <message>
        <source>Шапка таблиці на кожній сторінці</source>
        <translation>Шапка таблицы на каждой странице</translation>
    </message>
    <message>
        <source>Повна шапка таблиці</source>
        <translation>Полная шапка таблицы</translation>
    </message>
    <message>
        <source>Крізні стовпці</source>
        <translation>Сквозные столбцы</translation>
    </message>
    <message>
        <source>Стовбці     </source>
        <translation>Столбцы     </translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк сформованої таблиці</source>
        <translation>Печать сформированной таблицы</translation>
    </message>
    <message>
        <source>Попередній перегляд</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Параметри друку</source>
        <translation>Параметры печати</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Режими</source>
        <translation>Режимы</translation>
    </message>
    <message>
        <source>Рівень зводу</source>
        <translation>Уровень свода</translation>
    </message>
    <message>
        <source>Рівень даних</source>
        <translation>Уровень данных</translation>
    </message>
    <message>
        <source>Підсумки</source>
        <translation>Итоги</translation>
    </message>
    <message>
        <source>Сортування ЛПЗ</source>
        <translation>Сортировка ЛПУ</translation>
    </message>
    <message>
        <source>Звід</source>
        <translation>Свод</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Звітний рік:</source>
        <translation>Отчётный год:</translation>
    </message>
    <message>
        <source>Роки:</source>
        <translation>Годы:</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Разрезы</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Рівень зводу:</source>
        <translation>Уровень свода:</translation>
    </message>
    <message>
        <source>Рівень даних:</source>
        <translation>Уровень данных:</translation>
    </message>
    <message>
        <source>Дія (Опис)</source>
        <translation>Действие (Описание)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці (Результат)</source>
        <translation>Имя таблицы (Результат)</translation>
    </message>
    <message>
        <source>Звід </source>
        <translation>Свод </translation>
    </message>
    <message>
        <source>Не вдається отримати інформацію про форми!</source>
        <translation>Не удаётся получить информацию о формах!</translation>
    </message>
    <message>
        <source>Не вдається отримати інформацію про таблиці!</source>
        <translation>Не удаётся получить информацию о таблицах!</translation>
    </message>
    <message>
        <source> Оновлення списку таблиць...Таблиця </source>
        <translation> Обновление списка таблиц...Таблица </translation>
    </message>
    <message>
        <source>Оберіть необхідний рівень зводу!</source>
        <translation>Выберите необходимый уровень свода!</translation>
    </message>
    <message>
        <source>Оберіть необхідний рівень даних!</source>
        <translation>Выберите необходимый уровень данных!</translation>
    </message>
    <message>
        <source>Оберіть необхідну форму!</source>
        <translation>Выберите необходимую форму!</translation>
    </message>
    <message>
        <source>Не можливо виконати формування, оскільки відсутні таблиці!</source>
        <translation>Невозможно выполнить формирование, поскольку отсутствуют таблицы!</translation>
    </message>
    <message>
        <source>Виділіть необхідну таблицю!</source>
        <translation>Выделите необходимую таблицу!</translation>
    </message>
    <message>
        <source>Оберіть необхідні таблиці!</source>
        <translation>Выберите необходимые таблицы!</translation>
    </message>
    <message>
        <source>Не можливо виконати формування таблиць,</source>
        <translation>Невозможно выполнить формирование таблиц,</translation>
    </message>
    <message>
        <source>оскільки відсутні ЛПЗ!</source>
        <translation>поскольку отсутствуют ЛПУ!</translation>
    </message>
    <message>
        <source>Не задана %1 по замовченню. Оберіть необхідну %2 в режимі фільтрації.</source>
        <translation>Не задана %1 по умолчанию. Выберите необходимую %2 в режиме фильтрации.</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ!</source>
        <translation>Выберите необходимые ЛПУ!</translation>
    </message>
    <message>
        <source>Поточна дата: </source>
        <translation>Текущая дата: </translation>
    </message>
    <message>
        <source> Поточний час: </source>
        <translation> Текущее время: </translation>
    </message>
    <message>
        <source>Відсутня таблиця!</source>
        <translation>Таблица отсутствует!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці!</source>
        <translation>Отсутствуют данные в таблице!</translation>
    </message>
    <message>
        <source>Формування таблиць скасовано. Поточний час: </source>
        <translation>Формирование таблиц отменено. Текущее время: </translation>
    </message>
    <message>
        <source>Формування таблиць виконано. Поточний час: </source>
        <translation>Формирование таблиц выполнено. Текущее время: </translation>
    </message>
    <message>
        <source>Запис протоколу в файл...</source>
        <translation>Запись протокола в файл...</translation>
    </message>
    <message>
        <source>Процес завершено.</source>
        <translation>Процесс завершён.</translation>
    </message>
    <message>
        <source>Подробиці: </source>
        <translation>Подробности: </translation>
    </message>
    <message>
        <source>Зачекайте. Виконується друк таблиці...</source>
        <translation>Подождите. Выполняется печать таблицы...</translation>
    </message>
    <message>
        <source>Завершено.</source>
        <translation>Завершено.</translation>
    </message>
    <message>
        <source>Не вдається застосувати задані параметри друку!</source>
        <translation>Не удаётся применить заданные параметры печати!</translation>
    </message>
    <message>
        <source>Звід сформовано </source>
        <translation>Свод сформирован </translation>
    </message>
</context>
<context>
    <name>shell::TAbout</name>
    <message>
        <source>Версія %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Версія бази даних: </source>
        <translation>Версия базы данных: </translation>
    </message>
    <message>
        <source>Назва довідників:</source>
        <translation>Название справочников:</translation>
    </message>
    <message>
        <source>Номер довідників: </source>
        <translation>Номер справочников: </translation>
    </message>
    <message>
        <source>Дата довідників: </source>
        <translation>Дата справочников: </translation>
    </message>
    <message>
        <source>контакти</source>
        <translation>контакты</translation>
    </message>
    <message>
        <source>Про Зентрав</source>
        <translation>О программе Зентрав</translation>
    </message>
    <message>
        <source>Зентрав</source>
        <translation>Зентрав</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>© %1 Зентрав. Усі права захищено.</source>
        <translation>© %1 Зентрав. Все права защищены.</translation>
    </message>
</context>
<context>
    <name>shell::TArchiveTimeForm</name>
    <message>
        <source>Створення архівної копії БД</source>
        <translation>Создание архивной копии БД</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується архівація бази даних...</source>
        <translation>Подождите. Выполняется архивация базы данных...</translation>
    </message>
    <message>
        <source>Час архівації:</source>
        <translation>Время архивации:</translation>
    </message>
    <message>
        <source>Відновлення БД з архівної копії</source>
        <translation>Восстановление БД из архивной копии</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується відновлення бази даних з архівної копії...</source>
        <translation>Подождите. Выполняется восстановление базы данных из архивной копии...</translation>
    </message>
    <message>
        <source>Час операції:</source>
        <translation>Время операции:</translation>
    </message>
    <message>
        <source>Процес закінчено!
Час виконання ... </source>
        <translation>Процесс закончен!
Время выполнения ... </translation>
    </message>
</context>
<context>
    <name>shell::TConfig</name>
    <message>
        <source>Зентрав</source>
        <translation>Зентрав</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Системні</source>
        <translation>Системные</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Налаштування дерев</source>
        <translation>Настройка деревьев</translation>
    </message>
</context>
<context>
    <name>shell::TEditSecurity</name>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Надавач прав</source>
        <translation>Предоставляющий права</translation>
    </message>
    <message>
        <source>Фільтр форм</source>
        <translation>Фильтр форм</translation>
    </message>
    <message>
        <source>Фільтр показників</source>
        <translation>Фильтр показателей</translation>
    </message>
    <message>
        <source>Редагування ЛПЗ</source>
        <translation>Редактирование ЛПУ</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Фільтр таблиць</source>
        <translation>Фильтр таблиц</translation>
    </message>
    <message>
        <source>Редагування даних ЛПЗ</source>
        <translation>Редактирование данных ЛПУ</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Друк у електронну таблицю</source>
        <translation>Печать в электронную таблицу</translation>
    </message>
    <message>
        <source>Перегляд друку</source>
        <translation>Просмотр печати</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Автоподбор ширины колонок</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Права користувачів</source>
        <translation>Права пользователей</translation>
    </message>
    <message>
        <source>Не має прав для редагування!</source>
        <translation>Нет прав на редактирование!</translation>
    </message>
    <message>
        <source>Помилка під час створення користувача</source>
        <translation>Ошибка во время создания пользователя</translation>
    </message>
    <message>
        <source>Помилка під час редагування користувача!</source>
        <translation>Ошибка во время редактирования пользователя!</translation>
    </message>
    <message>
        <source>Не має прав для видалення!</source>
        <translation>Нет прав на удаление!</translation>
    </message>
    <message>
        <source>Помилка під час видалення користувача!</source>
        <translation>Ошибка во время удаления пользователя!</translation>
    </message>
    <message>
        <source>Довідник прав користувачів.</source>
        <translation>Справочник прав пользователей.</translation>
    </message>
</context>
<context>
    <name>shell::TEditSecurity_Ed</name>
    <message>
        <source>Користувач</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Повторити</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Змінити пароль</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Ролі</source>
        <translation>Роли</translation>
    </message>
    <message>
        <source>Фільтр таблиць</source>
        <translation>Фильтр таблиц</translation>
    </message>
    <message>
        <source>Редагування даних ЛПЗ</source>
        <translation>Редактирование данных ЛПУ</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Користувач заведений на сервері, але не має прав в поточній базі даних!</source>
        <translation>Пользователь заведён на сервере, но не имеет прав в текущей базе данных!</translation>
    </message>
</context>
<context>
    <name>shell::TFixDBSettings</name>
    <message>
        <source>Налаштування перевірки та видалення в довідниках і таблицях</source>
        <translation>Настройка проверки и удаления в справочниках и таблицах</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Справочники</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Відмітити усі</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Зняти відмітку</source>
        <translation>Снять отметку</translation>
    </message>
</context>
<context>
    <name>shell::TForm1</name>
    <message>
        <source>Резервування БД</source>
        <translation>Резервирование БД</translation>
    </message>
    <message>
        <source>Розташування бази даних не змінено, оскільки не всі вікна закрито.</source>
        <translation>Расположение базы данных не изменено, поскольку не все окна закрыты.</translation>
    </message>
    <message>
        <source>Резервні бази даних</source>
        <translation>Резервные базы данных</translation>
    </message>
    <message>
        <source>База мережева, тому резервування буде проходить на сервері!
Виконати?</source>
        <translation>База сетевая, поэтому резервное копирование будет проходить на сервере!
Выполнить?</translation>
    </message>
    <message>
        <source>База мережева, тому відновлення буде проходить на сервері!
Виконати?</source>
        <translation>База сетевая, поэтому восстановление будет проходить на сервере!
Выполнить?</translation>
    </message>
    <message>
        <source>Не вдається з&apos;єднатися з базою даних!</source>
        <translation>Не удаётся соединиться с базой данных!</translation>
    </message>
    <message>
        <source>Для виконаня корегування - увійдіть до програми під користовачем SYSDBA?</source>
        <translation>Для выполнения корректировки войдите в программу под пользователем SYSDBA.</translation>
    </message>
    <message>
        <source>Адресу сайту оновлень не вказано в налаштуваннях.</source>
        <translation>Адрес сайта обновлений не указан в настройках.</translation>
    </message>
    <message>
        <source>Скачування файлу поновлення програми.</source>
        <translation>Загрузка файла обновления программы.</translation>
    </message>
    <message>
        <source>Скачування файлу поновлення довідників.</source>
        <translation>Загрузка файла обновления справочников.</translation>
    </message>
    <message>
        <source>Вихід із програми після процедури оновлення.</source>
        <translation>Выход из программы после процедуры обновления.</translation>
    </message>
    <message>
        <source>Помилка при спробі відновлення бази: </source>
        <translation>Ошибка при попытке восстановления базы: </translation>
    </message>
    <message>
        <source>Не вдалося зберегти періодичність корегування в базі даних!</source>
        <translation>Не удалось сохранить периодичность корректировки в базе данных!</translation>
    </message>
    <message>
        <source>Резервування БД: закінчення блокування бази...</source>
        <translation>Резервирование БД: снятие блокировки базы...</translation>
    </message>
    <message>
        <source>Резервування БД не виконано: %1</source>
        <translation>Резервирование БД не выполнено: %1</translation>
    </message>
</context>
<context>
    <name>shell::TFormFilter</name>
    <message>
        <source>Фільтр форм і показників</source>
        <translation>Фильтр форм и показателей</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Не вибрано жодної статистичної таблиці!</source>
        <translation>Не выбрано ни одной статистической таблицы!</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці показників!</source>
        <translation>Не выбрано ни одной таблицы показателей!</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Не выбрано ни одной таблицы!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
</context>
<context>
    <name>shell::TGBackForm</name>
    <message>
        <source>Зараз відбудеться корегування бази.</source>
        <translation>Сейчас будет выполнена корректировка базы.</translation>
    </message>
    <message>
        <source>Для правильного виконання корегування дочекайтесь повного завершення операції.</source>
        <translation>Для правильного выполнения корректировки дождитесь полного завершения операции.</translation>
    </message>
    <message>
        <source>Не виконуйте інших операцій на комп&apos;ютері під час корегування, в протилежному випадку вміст бази може бути загублено або пошкоджено.</source>
        <translation>Не выполняйте других операций на компьютере во время корректировки, иначе содержимое базы может быть утеряно или повреждено.</translation>
    </message>
    <message>
        <source>Для початку процесу корегування натисніть “Корегування”.</source>
        <translation>Для начала процесса корректировки нажмите “Корректировка”.</translation>
    </message>
    <message>
        <source>Корегування</source>
        <translation>Корректировка</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Повідомлення</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Корегування БД</source>
        <translation>Корректировка БД</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Корегування завершено</source>
        <translation>Корректировка завершена</translation>
    </message>
    <message>
        <source>Корегування не виконано</source>
        <translation>Корректировка не выполнена</translation>
    </message>
</context>
<context>
    <name>shell::TLPZEditForUser</name>
    <message>
        <source>Фільтр редагування ЛПЗ</source>
        <translation>Фильтр редактирования ЛПУ</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Не вибрано жодного ЛПЗ!</source>
        <translation>Не выбрано ни одного ЛПУ!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
</context>
<context>
    <name>shell::TLogOnForm</name>
    <message>
        <source>Вхід до системи</source>
        <translation>Вход в систему</translation>
    </message>
    <message>
        <source>Ім&apos;я користувача</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Вхід</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Відмова</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Розташування файлу бази даних</source>
        <translation>Расположение файла базы данных</translation>
    </message>
    <message>
        <source>Для користувача SYSDBA, роль вказувати не потрібно!</source>
        <translation>Для пользователя SYSDBA роль указывать не нужно!</translation>
    </message>
</context>
<context>
    <name>shell::TNoteEditForm</name>
    <message>
        <source>Примітка</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>shell::TUpdateFileDialog</name>
    <message>
        <source>Продовжити</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Оновлення довідників, шаблонів друку форм</source>
        <translation>Обновление справочников, шаблонов печати форм</translation>
    </message>
    <message>
        <source>Оновлення програми</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>Вибрати пакет оновлення</source>
        <translation>Выбрать пакет обновления</translation>
    </message>
    <message>
        <source>Вибрати файл встановлення програми</source>
        <translation>Выбрать файл установки программы</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Файл пакету оновлення</source>
        <translation>Файл пакета обновления</translation>
    </message>
    <message>
        <source>Файл встановлення програми</source>
        <translation>Файл установки программы</translation>
    </message>
    <message>
        <source>Виберіть файл встановлення програми виду &quot;zentrav-X.X.X-setup.exe&quot;.</source>
        <translation>Выберите файл установки программы вида &quot;zentrav-X.X.X-setup.exe&quot;.</translation>
    </message>
    <message>
        <source>Докладно описано в інструкції.</source>
        <translation>Подробно описано в инструкции.</translation>
    </message>
    <message>
        <source>Інтернет</source>
        <translation>Интернет</translation>
    </message>
    <message>
        <source>Пошук нової версії на сайті</source>
        <translation>Поиск новой версии на сайте</translation>
    </message>
    <message>
        <source>Пошук нової версії на сайті програми</source>
        <translation>Поиск новой версии на сайте программы</translation>
    </message>
    <message>
        <source>Детальніше, дивіться у інструкції, пункт 5.</source>
        <translation>Подробнее смотрите в инструкции, пункт 5.</translation>
    </message>
    <message>
        <source>Файли архівів (*.zip *.7z *.rar)</source>
        <translation>Файлы архивов (*.zip *.7z *.rar)</translation>
    </message>
    <message>
        <source>Файли встановлення (*.exe);;Усі файли (*)</source>
        <translation>Файлы установки (*.exe);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>shell::TWaitUpdForm</name>
    <message>
        <source>Іде поновлення програми.</source>
        <translation>Идёт обновление программы.</translation>
    </message>
    <message>
        <source>Зачекайте будь ласка.</source>
        <translation>Подождите, пожалуйста.</translation>
    </message>
</context>
<context>
    <name>shell::TWaitUpdProc</name>
    <message>
        <source>Далі &gt;&gt;</source>
        <translation>Далее &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>shell::TfFixDB</name>
    <message>
        <source>Перевірка бази даних</source>
        <translation>Проверка базы данных</translation>
    </message>
    <message>
        <source>Перевірка довідників</source>
        <translation>Проверка справочников</translation>
    </message>
    <message>
        <source>Перевірка таблиць</source>
        <translation>Проверка таблиц</translation>
    </message>
    <message>
        <source>Видалити помилкові записи в довідниках</source>
        <translation>Удалить ошибочные записи в справочниках</translation>
    </message>
    <message>
        <source>Видалити помилкові записи в таблицях</source>
        <translation>Удалить ошибочные записи в таблицах</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Налаштування</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Основні довідники</source>
        <translation>Основные справочники</translation>
    </message>
    <message>
        <source>Алгоритми</source>
        <translation>Алгоритмы</translation>
    </message>
    <message>
        <source>Групи, території, ЛПЗ</source>
        <translation>Группы, территории, ЛПУ</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Відсутній заклад, на який посилається довідник підрозділів</source>
        <translation>Отсутствует учреждение, на которое ссылается справочник подразделений</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Код розрізу</source>
        <translation>Код разреза</translation>
    </message>
    <message>
        <source>Код області</source>
        <translation>Код области</translation>
    </message>
    <message>
        <source>Код групи</source>
        <translation>Код группы</translation>
    </message>
    <message>
        <source>Код території</source>
        <translation>Код территории</translation>
    </message>
    <message>
        <source>Код ЛПЗ</source>
        <translation>Код ЛПУ</translation>
    </message>
    <message>
        <source>Код підрозділу</source>
        <translation>Код подр.</translation>
    </message>
    <message>
        <source>Таблиці з помилками</source>
        <translation>Таблицы с ошибками</translation>
    </message>
    <message>
        <source>Таблиці з невірними реквізитами</source>
        <translation>Таблицы с неверными реквизитами</translation>
    </message>
    <message>
        <source>По цій команді буде видалено усі помилкові записи в відмічених довідниках!</source>
        <translation>По этой команде будут удалены все ошибочные записи в отмеченных справочниках!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>По цій команді буде видалено усі знайдені помилкові записи в таблицях!</source>
        <translation>По этой команде будут удалены все найденные ошибочные записи в таблицах!</translation>
    </message>
</context>
<context>
    <name>summaries::CalculatedFormWindow</name>
    <message>
        <source>Панель інструментів</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Дерево ЛПУ</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Звітний рік&quot;!</source>
        <translation>Заполните поле &quot;Отчётный год&quot;!</translation>
    </message>
    <message>
        <source>Не вибрано область, групу, територію або ЛПЗ!</source>
        <translation>Не выбрана область, группа, территория или ЛПУ!</translation>
    </message>
</context>
<context>
    <name>summaries::LevelChooser</name>
    <message>
        <source>Відмітити як заклад зводу (Ctrl+Space)</source>
        <translation>Отметить как учреждение свода (Ctrl+Space)</translation>
    </message>
    <message>
        <source>Заклад зводу</source>
        <translation>Учреждение свода</translation>
    </message>
    <message>
        <source>Рівень зводу</source>
        <translation>Уровень свода</translation>
    </message>
    <message>
        <source>Рівень даних</source>
        <translation>Уровень данных</translation>
    </message>
</context>
<context>
    <name>summaries::TDifTabl</name>
    <message>
        <source>Таблиця 1</source>
        <translation>Таблица 1</translation>
    </message>
    <message>
        <source>Таблиця 2</source>
        <translation>Таблица 2</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Протокол формування (diftabl.txt)</source>
        <translation>Протокол формирования (diftabl.txt)</translation>
    </message>
    <message>
        <source>Автоматичний розрахунок поточної таблиці</source>
        <translation>Автоматический расчёт текущей таблицы</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Розрахувати поточну таблицю</source>
        <translation>Рассчитать текущую таблицу</translation>
    </message>
    <message>
        <source>Зберегти поточну таблицю</source>
        <translation>Сохранить текущую таблицу</translation>
    </message>
    <message>
        <source>Розрахувати та зберегти список таблиць</source>
        <translation>Рассчитать и сохранить список таблиц</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Автоподбор ширины столбцов</translation>
    </message>
    <message>
        <source>різниці зводів</source>
        <translation>разницы сводов</translation>
    </message>
    <message>
        <source>Необхідно спочатку розрахувати різницю таблиць!<byte value="xd"/>
Виконати розрахунок зараз?</source>
        <translation>Необходимо сначала рассчитать разницу таблиц!<byte value="xd"/>
Выполнить расчёт сейчас?</translation>
    </message>
    <message>
        <source>Необхідно відмітити таблиці в дереві!</source>
        <translation>Необходимо отметить таблицы в дереве!</translation>
    </message>
</context>
<context>
    <name>summaries::TEditSum47</name>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Вы действительно хотите удалить эту запись?</translation>
    </message>
    <message>
        <source>Довідник алгоритмів розрахунку форми №47</source>
        <translation>Справочник алгоритмов расчёта формы №47</translation>
    </message>
</context>
<context>
    <name>summaries::TEditSum47_Ed</name>
    <message>
        <source>Алгоритми форми №47</source>
        <translation>Алгоритмы формы №47</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>№ строки</translation>
    </message>
    <message>
        <source>№ графи</source>
        <translation>№ графы</translation>
    </message>
    <message>
        <source>Признак</source>
        <translation>Признак</translation>
    </message>
    <message>
        <source>Умова</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Алгоритм</translation>
    </message>
</context>
<context>
    <name>summaries::TF47</name>
    <message>
        <source>Формування форми №47</source>
        <translation>Формирование формы №47</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Отчётный год</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Таблицы</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Сформировать</translation>
    </message>
    <message>
        <source>Скасувати формування</source>
        <translation>Отменить формирование</translation>
    </message>
    <message>
        <source>Протокол формування</source>
        <translation>Протокол формирования</translation>
    </message>
    <message>
        <source>формування форми №47</source>
        <translation>формирования формы №47</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Протокол</translation>
    </message>
</context>
<context>
    <name>summaries::TPok</name>
    <message>
        <source>Показники</source>
        <translation>Показатели</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Отчётный год</translation>
    </message>
    <message>
        <source>Показники, розрізи</source>
        <translation>Показатели, разрезы</translation>
    </message>
    <message>
        <source>Почати розрахунок</source>
        <translation>Начать расчёт</translation>
    </message>
    <message>
        <source>Скасувати розрахунок</source>
        <translation>Отменить расчёт</translation>
    </message>
    <message>
        <source>Протокол формування (pokaz.txt)</source>
        <translation>Протокол формирования (pokaz.txt)</translation>
    </message>
    <message>
        <source>розрахунку показників</source>
        <translation>расчёта показателей</translation>
    </message>
    <message>
        <source>Жодна з таблиць не вибрана!</source>
        <translation>Ни одна из таблиц не выбрана!</translation>
    </message>
</context>
<context>
    <name>summaries::TSummary</name>
    <message>
        <source>Протокол формування (summary.txt)</source>
        <translation>Протокол формирования (summary.txt)</translation>
    </message>
    <message>
        <source>формування зводів</source>
        <translation>формирования сводов</translation>
    </message>
    <message>
        <source>При виборі, відмічаються вузли, що відповідають умовам.<byte value="xd"/>
Процедура поширюється тільки активний вузол та його підлеглі вузли.<byte value="xd"/>
З вузлів, що відмічені, але не відповідають умовам, відмітка не знімається.<byte value="xd"/>
 <byte value="xd"/>
Для того, щоб вузол став активним, натисніть на його заголовок.<byte value="xd"/>
Щоб зняти виділення з усіх вузлів, натисніть на самий верхній вузол (Україна), або відповідний пункт у контекстному меню.</source>
        <translation>При выборе отмечаются узлы, соответствующие условиям.<byte value="xd"/>
Процедура распространяется только на активный узел и его подчинённые узлы.<byte value="xd"/>
С узлов, которые отмечены, но не соответствуют условиям, отметка не снимается.<byte value="xd"/>
 <byte value="xd"/>
Чтобы узел стал активным, нажмите на его заголовок.<byte value="xd"/>
Чтобы снять выделение со всех узлов, нажмите на самый верхний узел (Украина) или соответствующий пункт в контекстном меню.</translation>
    </message>
    <message>
        <source>Відмічено вузлів: %1</source>
        <translation>Отмечено узлов: %1</translation>
    </message>
    <message>
        <source>Відмічено вузлів:<byte value="xd"/>
                 зводу: %1<byte value="xd"/>
                 даних: %2</source>
        <translation>Отмечено узлов:<byte value="xd"/>
                 свода: %1<byte value="xd"/>
                 данных: %2</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Не выбрано ни одной таблицы!</translation>
    </message>
    <message>
        <source>Виконати друк зводів?</source>
        <translation>Выполнить печать сводов?</translation>
    </message>
    <message>
        <source>Не вибрано жодного закладу!</source>
        <translation>Не выбрано ни одного учреждения!</translation>
    </message>
    <message>
        <source>Виконати формування зводів?</source>
        <translation>Выполнить формирование сводов?</translation>
    </message>
    <message>
        <source> та ще %1</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>Буде виконано формування зводів з параметрами:<byte value="xd"/>
    Рівень зводу: %1<byte value="xd"/>
    Рівень даних: %2<byte value="xd"/>
<byte value="xd"/>
Вузли дерева ЛПЗ для яких буде сформовано зводи:<byte value="xd"/>
    %3.<byte value="xd"/>
<byte value="xd"/>
Якщо в цих вузлах присутні дані, то вони будуть втрачені (перезаписані).</source>
        <translation>Будет выполнено формирование сводов с параметрами:<byte value="xd"/>
    Уровень свода: %1<byte value="xd"/>
    Уровень данных: %2<byte value="xd"/>
<byte value="xd"/>
Узлы дерева ЛПУ, для которых будут сформированы своды:<byte value="xd"/>
    %3.<byte value="xd"/>
<byte value="xd"/>
Если в этих узлах присутствуют данные, они будут потеряны (перезаписаны).</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка</source>
        <translation>Подождите, пожалуйста</translation>
    </message>
    <message>
        <source>Зведені таблиці</source>
        <translation>Сводные таблицы</translation>
    </message>
    <message>
        <source>по закладах</source>
        <translation>по учреждениям</translation>
    </message>
    <message>
        <source>по розрізах</source>
        <translation>по разрезам</translation>
    </message>
    <message>
        <source>Виводити нульові рядки у файл при формуванні</source>
        <translation>Выводить нулевые строки в файл при формировании</translation>
    </message>
    <message>
        <source>Відмітити як розріз зводу (Ctrl+Space)</source>
        <translation>Отметить как разрез свода (Ctrl+Space)</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Формувати і зберегти</source>
        <translation>Формировать и сохранить</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Формировать в файл</translation>
    </message>
    <message>
        <source>Відмічено вузлів ЛПЗ</source>
        <translation>Отмечено узлов ЛПУ</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Позначити 0-й розріз</source>
        <translation>Отметить 0-й разрез</translation>
    </message>
    <message>
        <source>Відмітити вузол даних</source>
        <translation>Отметить узел данных</translation>
    </message>
    <message>
        <source>Відмітити вузол зводу</source>
        <translation>Отметить узел свода</translation>
    </message>
    <message>
        <source>Повідомляти про відсутність вузлів рівня даних</source>
        <translation>Сообщать об отсутствии узлов уровня данных</translation>
    </message>
    <message>
        <source>Звод</source>
        <translation>Свод</translation>
    </message>
    <message>
        <source>Первинна ланка</source>
        <translation>Первичное звено</translation>
    </message>
    <message>
        <source>Вторинна ланка</source>
        <translation>Вторичное звено</translation>
    </message>
    <message>
        <source>Третинна ланка</source>
        <translation>Третичное звено</translation>
    </message>
    <message>
        <source>Вибрати за типом:</source>
        <translation>Выбрать по типу:</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Підрозділи</source>
        <translation>Подразделения</translation>
    </message>
    <message>
        <source>Вибрати за рівнем надання медичної допомоги</source>
        <translation>Выбрать по уровню оказания медицинской помощи</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Роз’яснення</source>
        <translation>Пояснение</translation>
    </message>
</context>
<context>
    <name>summaries::TSummaryRozTables</name>
    <message>
        <source> Підсумовуванні розрізи</source>
        <translation> Суммируемые разрезы</translation>
    </message>
    <message>
        <source> Область, група, територія, ЛПЗ</source>
        <translation> Область, группа, территория, ЛПУ</translation>
    </message>
    <message>
        <source>Для зводу по даному рівню</source>
        <translation>Свод по уровню</translation>
    </message>
    <message>
        <source>Збереження для зводу по даному рівню</source>
        <translation>Сохранение для свода по данному уровню</translation>
    </message>
    <message>
        <source>Для складових даний рівень</source>
        <translation>Для составляющих</translation>
    </message>
    <message>
        <source>Збереження для складових даний рівень</source>
        <translation>Сохранение для составляющих данного уровня</translation>
    </message>
    <message>
        <source>Змінювати сортування дерева установ</source>
        <translation>Изменять сортировку дерева учреждений</translation>
    </message>
    <message>
        <source> Складові рівня зводу</source>
        <translation> Составляющие уровня свода</translation>
    </message>
    <message>
        <source>Складові</source>
        <translation>Составляющие</translation>
    </message>
    <message>
        <source>Зведений розріз:</source>
        <translation>Сводный разрез:</translation>
    </message>
    <message>
        <source> = сумі розрізів </source>
        <translation> = сумме разрезов </translation>
    </message>
    <message>
        <source>Звіт. рік: </source>
        <translation>Отч. год: </translation>
    </message>
    <message>
        <source>Розріз: </source>
        <translation>Разрез: </translation>
    </message>
    <message>
        <source>Область: </source>
        <translation>Область: </translation>
    </message>
    <message>
        <source>Група: </source>
        <translation>Группа: </translation>
    </message>
    <message>
        <source>Територія: </source>
        <translation>Территория: </translation>
    </message>
    <message>
        <source>ЛПЗ: </source>
        <translation>ЛПУ: </translation>
    </message>
    <message>
        <source>Не вдається сформувати звід!</source>
        <translation>Не удаётся сформировать свод!</translation>
    </message>
    <message>
        <source>Оберіть необхідну форму!</source>
        <translation>Выберите необходимую форму!</translation>
    </message>
    <message>
        <source>Не можливо виконати формування, оскільки відсутні розрізи!</source>
        <translation>Невозможно выполнить формирование, поскольку отсутствуют разрезы!</translation>
    </message>
    <message>
        <source>Оберіть зведений розріз!</source>
        <translation>Выберите сводный разрез!</translation>
    </message>
    <message>
        <source>Оберіть підсумовуванні розрізи!</source>
        <translation>Выберите суммируемые разрезы!</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ рівня зводу!</source>
        <translation>Выберите необходимые ЛПУ уровня свода!</translation>
    </message>
    <message>
        <source>Виділіть необхідний елемент ЛПЗ!</source>
        <translation>Выделите необходимый элемент ЛПУ!</translation>
    </message>
    <message>
        <source>Виділіть необхідний елемент ЛПЗ рівня зводу!</source>
        <translation>Выделите необходимый элемент ЛПУ уровня свода!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте сформувати звід із збереженням?</source>
        <translation>Вы действительно хотите сформировать свод с сохранением?</translation>
    </message>
    <message>
        <source>Відсутня таблиця!</source>
        <translation>Таблица отсутствует!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці!</source>
        <translation>Отсутствуют данные в таблице!</translation>
    </message>
    <message>
        <source>Таблиця </source>
        <translation>Таблица </translation>
    </message>
    <message>
        <source> відсутня!</source>
        <translation> отсутствует!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці </source>
        <translation>Отсутствуют данные в таблице </translation>
    </message>
    <message>
        <source>Формування зведених даних по розрізу...</source>
        <translation>Формирование сводных данных по разрезу...</translation>
    </message>
    <message>
        <source>Зведені дані по розрізу сформовано </source>
        <translation>Сводные данные по разрезу сформированы </translation>
    </message>
    <message>
        <source>Початок одержання зведених даних по розрізу.</source>
        <translation>Начало получения сводных данных по разрезу.</translation>
    </message>
    <message>
        <source>Друк таблиці в файл...</source>
        <translation>Печать таблицы в файл...</translation>
    </message>
    <message>
        <source>Звід по розрізу</source>
        <translation>Свод по разрезу</translation>
    </message>
</context>
<context>
    <name>summaries::TSummaryTables</name>
    <message>
        <source>Реквізити зводу</source>
        <translation>Реквизиты свода</translation>
    </message>
    <message>
        <source>Звітний рік:</source>
        <translation>Отчётный год:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Разрез:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Территория:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>ЛПУ:</translation>
    </message>
    <message>
        <source>Розріз (</source>
        <translation>Разрез (</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Отчётный год</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Разрез</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Территория</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>ЛПУ</translation>
    </message>
    <message>
        <source>Вкажіть реквізит &quot;%1&quot; для зведеної таблиці!</source>
        <translation>Укажите реквизит &quot;%1&quot; для сводной таблицы!</translation>
    </message>
    <message>
        <source>Звіт. рік:</source>
        <translation>Отч. год:</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте сформувати звід із збереженням?</source>
        <translation>Вы действительно хотите сформировать свод с сохранением?</translation>
    </message>
    <message>
        <source>Таблиця </source>
        <translation>Таблица </translation>
    </message>
    <message>
        <source> відсутня!</source>
        <translation> отсутствует!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці </source>
        <translation>Отсутствуют данные в таблице </translation>
    </message>
    <message>
        <source>Звід сформовано </source>
        <translation>Свод сформирован </translation>
    </message>
    <message>
        <source>Не вдається сформувати звід!</source>
        <translation>Не удаётся сформировать свод!</translation>
    </message>
    <message>
        <source>Початок формування зведених таблиць.</source>
        <translation>Начало формирования сводных таблиц.</translation>
    </message>
    <message>
        <source>Формування зведеної таблиці...</source>
        <translation>Формирование сводной таблицы...</translation>
    </message>
    <message>
        <source>Друк таблиці в файл...</source>
        <translation>Печать таблицы в файл...</translation>
    </message>
    <message>
        <source>Звід</source>
        <translation>Свод</translation>
    </message>
</context>
<context>
    <name>summaries::TdlgErroneousOrgType</name>
    <message>
        <source>Невірний тип ЛПЗ</source>
        <translation>Неверный тип ЛПУ</translation>
    </message>
    <message>
        <source>Попередження:</source>
        <translation>Предупреждение:</translation>
    </message>
    <message>
        <source>В довіднику ЛПЗ присутні записи з невірними кодами (код ЛПЗ менше 100), для яких неможливо визначити тип ЛПЗ.</source>
        <translation>В справочнике ЛПУ присутствуют записи с неверными кодами (код ЛПУ меньше 100), для которых невозможно определить тип ЛПУ.</translation>
    </message>
    <message>
        <source>При продовженні розрахунку 47-ї форми, тип ЛПЗ для таких записів буде встановлений в 0.</source>
        <translation>При продолжении расчёта 47-й формы тип ЛПУ для таких записей будет установлен в 0.</translation>
    </message>
    <message>
        <source>Список ЛПЗ з невірними кодами:</source>
        <translation>Список ЛПУ с неверными кодами:</translation>
    </message>
    <message>
        <source>Продовжити</source>
        <translation>Продолжить</translation>
    </message>
</context>
</TS>
