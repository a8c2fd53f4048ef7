<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az" sourcelanguage="uk">
<context>
    <name>FormsPane</name>
    <message>
        <source>Пусті таблиці</source>
        <translation>Boş cədvəllər</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Фільтрувати таблиці</source>
        <translation>Cədvəlləri süz</translation>
    </message>
    <message>
        <source>Скасувати фільтр таблиць</source>
        <translation>Cədvəl süzgəcini ləğv et</translation>
    </message>
</context>
<context>
    <name>FormsTree</name>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Неприпустиме значення: %1</source>
        <translation>Yolverilməz qiymət: %1</translation>
    </message>
</context>
<context>
    <name>GridHeader</name>
    <message>
        <source>Фільтр: частина тексту, число або умова з =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=</source>
        <translation>Süzgəc: mətnin bir hissəsi, ədəd və ya =, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;= ilə şərt</translation>
    </message>
    <message>
        <source>(Всі)</source>
        <translation>(Hamısı)</translation>
    </message>
    <message>
        <source>(Пусті)</source>
        <translation>(Boşlar)</translation>
    </message>
</context>
<context>
    <name>MemTable</name>
    <message>
        <source>Поле %1 не знайдено</source>
        <translation>%1 sahəsi tapılmadı</translation>
    </message>
    <message>
        <source>Неприпустиме значення поля %1: %2</source>
        <translation>%1 sahəsinin yolverilməz qiyməti: %2</translation>
    </message>
</context>
<context>
    <name>NetworkActions</name>
    <message>
        <source>Відмінити вибір усіх</source>
        <translation>Hamısının seçimini ləğv et</translation>
    </message>
    <message>
        <source>Вибрати ЛПЗ за типом</source>
        <translation>Tibb müəssisələrini növə görə seç</translation>
    </message>
    <message>
        <source>Вибрати Підрозділи за типом</source>
        <translation>Bölmələri növə görə seç</translation>
    </message>
    <message>
        <source>Відмічено вузлів ЛПЗ</source>
        <translation>Qeyd olunmuş tibb müəssisəsi düyünləri</translation>
    </message>
    <message>
        <source>Вибрати всі: області                        Ctrl+Shift+Spase</source>
        <translation>Hamısını seç: regionlar                        Ctrl+Shift+Space</translation>
    </message>
    <message>
        <source>                      групи</source>
        <translation>                      qruplar</translation>
    </message>
    <message>
        <source>                      території</source>
        <translation>                      ərazilər</translation>
    </message>
    <message>
        <source>                      ЛПЗ</source>
        <translation>                      tibb müəssisələri</translation>
    </message>
    <message>
        <source>                      підрозділи</source>
        <translation>                      bölmələr</translation>
    </message>
    <message>
        <source>Вибрати всі підлеглі: групи             Shift+Spase</source>
        <translation>Bütün tabeliləri seç: qruplar             Shift+Space</translation>
    </message>
    <message>
        <source>                                   території</source>
        <translation>                                   ərazilər</translation>
    </message>
    <message>
        <source>                                   ЛПЗ</source>
        <translation>                                   tibb müəssisələri</translation>
    </message>
    <message>
        <source>                                   підрозділи</source>
        <translation>                                   bölmələr</translation>
    </message>
    <message>
        <source>Вибрати включно з підлеглими      Ctrl+Spase</source>
        <translation>Tabeliləri ilə birlikdə seç      Ctrl+Space</translation>
    </message>
    <message>
        <source>Відмічено вузлів в дереві ЛПЗ:</source>
        <translation>Tibb müəssisələri ağacında qeyd olunmuş düyünlər:</translation>
    </message>
    <message>
        <source>Область:   %1</source>
        <translation>Region:   %1</translation>
    </message>
    <message>
        <source>Група:   %1</source>
        <translation>Qrup:   %1</translation>
    </message>
    <message>
        <source>Територія:   %1</source>
        <translation>Ərazi:   %1</translation>
    </message>
    <message>
        <source>ЛПЗ:   %1</source>
        <translation>Tibb müəssisəsi:   %1</translation>
    </message>
    <message>
        <source>Підрозділ:   %1</source>
        <translation>Bölmə:   %1</translation>
    </message>
    <message>
        <source>Всього:   %1</source>
        <translation>Cəmi:   %1</translation>
    </message>
</context>
<context>
    <name>NetworkCombos</name>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Bölmə</translation>
    </message>
</context>
<context>
    <name>ProtocolPanel</name>
    <message>
        <source>Очистити</source>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Автоширина</source>
        <translation>Avtomatik en</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Всього: </source>
        <translation>Cəmi: </translation>
    </message>
    <message>
        <source>Разом: </source>
        <translation>Yekun: </translation>
    </message>
    <message>
        <source>Відсутня таблиця!</source>
        <translation>Cədvəl yoxdur!</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Mövcuddur</translation>
    </message>
    <message>
        <source>Відсутні</source>
        <translation>Yoxdur</translation>
    </message>
    <message>
        <source>Не вдається прочитати таблицю!</source>
        <translation>Cədvəli oxumaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Розроблювальну таблицю сформовано </source>
        <translation>İşləmə cədvəli formalaşdırıldı </translation>
    </message>
    <message>
        <source>Зачакайте, будь ласка.</source>
        <translation>Zəhmət olmasa, gözləyin.</translation>
    </message>
    <message>
        <source>. Вираз</source>
        <translation>. İfadə</translation>
    </message>
    <message>
        <source>Таблиця %1 не має рядків у довіднику рядків.</source>
        <translation>%1 cədvəlinin sətirlər məlumat kitabçasında sətri yoxdur.</translation>
    </message>
    <message>
        <source>Форма в цілому</source>
        <translation>Forma bütövlükdə</translation>
    </message>
    <message>
        <source>відсутні дані по заданих реквізитах</source>
        <translation>verilmiş rekvizitlər üzrə məlumat yoxdur</translation>
    </message>
    <message>
        <source>ПРОТОКОЛ %1 КОНТРОЛЮ ВІД %2 %3</source>
        <translation>%2 %3 tarixli %1 nəzarət protokolu</translation>
    </message>
    <message>
        <source>СПИСОК ФОРМ: </source>
        <translation>FORMALARIN SİYAHISI: </translation>
    </message>
    <message>
        <source>всі форми</source>
        <translation>bütün formalar</translation>
    </message>
    <message>
        <source>Звітний рік: </source>
        <translation>Hesabat ili: </translation>
    </message>
    <message>
        <source>Область: </source>
        <translation>Region: </translation>
    </message>
    <message>
        <source>Група: </source>
        <translation>Qrup: </translation>
    </message>
    <message>
        <source>Територія: </source>
        <translation>Ərazi: </translation>
    </message>
    <message>
        <source>ЛПЗ: </source>
        <translation>Tibb müəssisəsi: </translation>
    </message>
    <message>
        <source>Підрозділ: </source>
        <translation>Bölmə: </translation>
    </message>
    <message>
        <source>Розріз:       %1 - %2</source>
        <translation>Kəsik:       %1 - %2</translation>
    </message>
    <message>
        <source>Коментар: %1</source>
        <translation>Şərh: %1</translation>
    </message>
    <message>
        <source>не має помилок</source>
        <translation>xətası yoxdur</translation>
    </message>
    <message>
        <source>Загальна кількість помилок: </source>
        <translation>Xətaların ümumi sayı: </translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. %1 контроль таблиці %2. Помилок %3</source>
        <translation>Zəhmət olmasa, gözləyin. %1 nəzarət: %2 cədvəli. Xətalar: %3</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Рядок</source>
        <translation>Sətir</translation>
    </message>
    <message>
        <source>Умова</source>
        <translation>Şərt</translation>
    </message>
    <message>
        <source>Розрахунок (лів., пр.)</source>
        <translation>Hesablama (sol, sağ)</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Fərq</translation>
    </message>
    <message>
        <source>Рядок </source>
        <translation>Sətir </translation>
    </message>
    <message>
        <source>Рядок %1: Л-значення: %2; П-значення: %3; Різниця: %4</source>
        <translation>Sətir %1: Sol qiymət: %2; Sağ qiymət: %3; Fərq: %4</translation>
    </message>
    <message>
        <source>Умова: %1%2%3</source>
        <translation>Şərt: %1%2%3</translation>
    </message>
    <message>
        <source>Рядок %1: не має помилок</source>
        <translation>Sətir %1: xətası yoxdur</translation>
    </message>
    <message>
        <source>Невірний оператор: %1</source>
        <translation>Yanlış operator: %1</translation>
    </message>
    <message>
        <source>Л-частина Знак П-частина</source>
        <translation>Sol hissə İşarə Sağ hissə</translation>
    </message>
    <message>
        <source>Розрахунок</source>
        <translation>Hesablama</translation>
    </message>
    <message>
        <source> (для обраних форм)</source>
        <translation> (seçilmiş formalar üçün)</translation>
    </message>
    <message>
        <source>гр. </source>
        <translation>qr. </translation>
    </message>
    <message>
        <source>Маш. сума</source>
        <translation>Maş. cəmi</translation>
    </message>
    <message>
        <source> - знайдені помилки *******************************************</source>
        <translation> - tapılmış xətalar *******************************************</translation>
    </message>
    <message>
        <source>сумі</source>
        <translation>cəminə</translation>
    </message>
    <message>
        <source>суми</source>
        <translation>cəmindən</translation>
    </message>
    <message>
        <source>Рядок %1 %2 %3 по графам</source>
        <translation>Sətir %1 %2 %3 qrafalar üzrə</translation>
    </message>
    <message>
        <source>Рядок %1 %2 %3 рядків %4 по графам</source>
        <translation>Sətir %1 %2 %4 sətirlərinin %3 qrafalar üzrə</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Чисельник / Знаменник</source>
        <translation>Surət / Məxrəc</translation>
    </message>
    <message>
        <source>Макс.</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Мін.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Рез. чис.</source>
        <translation>Surət nət.</translation>
    </message>
    <message>
        <source>Рез. знам.</source>
        <translation>Məxrəc nət.</translation>
    </message>
    <message>
        <source>Частка</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Tibb müəssisələrinin növləri</translation>
    </message>
    <message>
        <source>Типи підрозділів</source>
        <translation>Bölmələrin növləri</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Şərh</translation>
    </message>
    <message>
        <source>Умова %1 для всіх рядків вже існує.</source>
        <translation>Bütün sətirlər üçün %1 şərti artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Умова %1 для рядків %2 вже існує.</source>
        <translation>%2 sətirləri üçün %1 şərti artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Умова %1 для всіх граф вже існує.</source>
        <translation>Bütün qrafalar üçün %1 şərti artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Умова %1 для граф %2 вже існує.</source>
        <translation>%2 qrafaları üçün %1 şərti artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Умова %1 вже існує.</source>
        <translation>%1 şərti artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Така умова вже існує!</source>
        <translation>Belə şərt artıq mövcuddur!</translation>
    </message>
    <message>
        <source>Алгоритми контролів</source>
        <translation>Nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка</source>
        <translation>Zəhmət olmasa, gözləyin</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Перевірка синтаксису алгоритмів %1 контролю таблиці %2. Помилок %3</source>
        <translation>Zəhmət olmasa, gözləyin. %2 cədvəlinin %1 nəzarəti alqoritmlərinin sintaksisi yoxlanılır. Xətalar: %3</translation>
    </message>
    <message>
        <source>Опис помилки</source>
        <translation>Xətanın təsviri</translation>
    </message>
    <message>
        <source>Протокол перевірки синтаксису %1 контролю %2 %3</source>
        <translation>%2 %3 tarixli %1 nəzarət alqoritmlərinin sintaksis yoxlaması protokolu</translation>
    </message>
    <message>
        <source>Перевірку перервано.</source>
        <translation>Yoxlama dayandırıldı.</translation>
    </message>
    <message>
        <source>Виявлено помилок: %1</source>
        <translation>Aşkar edilmiş xətalar: %1</translation>
    </message>
    <message>
        <source>Помилок не виявлено.</source>
        <translation>Xəta aşkar edilmədi.</translation>
    </message>
    <message>
        <source>Рядок %1 графа %2. </source>
        <translation>Sətir %1 qrafa %2. </translation>
    </message>
    <message>
        <source> Форма %1, показник %2.</source>
        <translation> Forma %1, göstərici %2.</translation>
    </message>
    <message>
        <source>Невірний оператор. Вираз %1. Позиція %2.</source>
        <translation>Yanlış operator. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>Очікується дужка &quot;]&quot;. Вираз %1. Позиція %2.</source>
        <translation>&quot;]&quot; mötərizəsi gözlənilir. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>Очікується вираз для граф. Вираз %1. Позиція %2.</source>
        <translation>Qrafalar üçün ifadə gözlənilir. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>Рядок %1 не знайдено в довіднику рядків. Вираз %2. Позиція %3.</source>
        <translation>%1 sətri sətirlər məlumat kitabçasında tapılmadı. İfadə %2. Mövqe %3.</translation>
    </message>
    <message>
        <source>Невірний вираз для таблиці. Вираз %1. Позиція %2.</source>
        <translation>Cədvəl üçün yanlış ifadə. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>Таблиця %1 не створена. Вираз %2. Позиція %3.</source>
        <translation>%1 cədvəli yaradılmayıb. İfadə %2. Mövqe %3.</translation>
    </message>
    <message>
        <source>Очікується дужка &quot;[&quot;. Вираз %1. Позиція %2.</source>
        <translation>&quot;[&quot; mötərizəsi gözlənilir. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>Дисбаланс дужок. Вираз %1. Позиція %2.</source>
        <translation>Mötərizələr balanslaşdırılmayıb. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>Графа P%1 відсутня в таблиці. Вираз %2. Позиція %3.</source>
        <translation>P%1 qrafası cədvəldə yoxdur. İfadə %2. Mövqe %3.</translation>
    </message>
    <message>
        <source>Невірне числове значення. Вираз %1. Позиція %2.</source>
        <translation>Yanlış ədədi qiymət. İfadə %1. Mövqe %2.</translation>
    </message>
    <message>
        <source>[Попередження] </source>
        <translation>[Xəbərdarlıq] </translation>
    </message>
    <message>
        <source>[Помилка] </source>
        <translation>[Xəta] </translation>
    </message>
    <message>
        <source>Протокол контролю</source>
        <translation>Nəzarət protokolu</translation>
    </message>
    <message>
        <source>Оператор</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Оп.</source>
        <translation>Op.</translation>
    </message>
    <message>
        <source>Л-частина</source>
        <translation>Sol hissə</translation>
    </message>
    <message>
        <source>П-частина</source>
        <translation>Sağ hissə</translation>
    </message>
    <message>
        <source>Горизонтальний</source>
        <translation>Üfüqi</translation>
    </message>
    <message>
        <source>ГОРИЗОНТАЛЬНОГО</source>
        <translation>üfüqi</translation>
    </message>
    <message>
        <source>Вертикальний</source>
        <translation>Şaquli</translation>
    </message>
    <message>
        <source>ВЕРТИКАЛЬНОГО</source>
        <translation>şaquli</translation>
    </message>
    <message>
        <source>Графи</source>
        <translation>Qrafalar</translation>
    </message>
    <message>
        <source>Для граф</source>
        <translation>Qrafalar üçün</translation>
    </message>
    <message>
        <source>Міжтабличний</source>
        <translation>Cədvəllərarası</translation>
    </message>
    <message>
        <source>МІЖТАБЛИЧНОГО</source>
        <translation>cədvəllərarası</translation>
    </message>
    <message>
        <source>Міжформовий</source>
        <translation>Formalararası</translation>
    </message>
    <message>
        <source>МІЖФОРМОВОГО</source>
        <translation>formalararası</translation>
    </message>
    <message>
        <source>оператор</source>
        <translation>operator</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Міжформений</source>
        <translation>Formalararası</translation>
    </message>
    <message>
        <source>Міжрічний</source>
        <translation>İllərarası</translation>
    </message>
    <message>
        <source>МІЖРІЧНОГО</source>
        <translation>illərarası</translation>
    </message>
    <message>
        <source>Чисельник</source>
        <translation>Surət</translation>
    </message>
    <message>
        <source>Потрібно заповнити поле Чисельник!</source>
        <translation>Surət sahəsini doldurmaq lazımdır!</translation>
    </message>
    <message>
        <source>Знаменник</source>
        <translation>Məxrəc</translation>
    </message>
    <message>
        <source>Потрібно заповнити поле Знаменник!</source>
        <translation>Məxrəc sahəsini doldurmaq lazımdır!</translation>
    </message>
    <message>
        <source>Мін. результат</source>
        <translation>Min. nəticə</translation>
    </message>
    <message>
        <source>Потрібно вибрати Мін. результат!</source>
        <translation>Min. nəticəni seçmək lazımdır!</translation>
    </message>
    <message>
        <source>Макс. результат</source>
        <translation>Maks. nəticə</translation>
    </message>
    <message>
        <source>Потрібно вибрати Макс. результат!</source>
        <translation>Maks. nəticəni seçmək lazımdır!</translation>
    </message>
    <message>
        <source>Всі рядки</source>
        <translation>Bütün sətirlər</translation>
    </message>
    <message>
        <source>Для рядків</source>
        <translation>Sətirlər üçün</translation>
    </message>
    <message>
        <source>Зентрав - Міжрічний контроль</source>
        <translation>Zentrav - İllərarası nəzarət</translation>
    </message>
    <message>
        <source>%1 контроль</source>
        <translation>%1 nəzarət</translation>
    </message>
    <message>
        <source>Довідник алгоритмів %1 контролю</source>
        <translation>Məlumat kitabçası: %1 nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Не вірний формат списку типів ЛПЗ!</source>
        <translation>Tibb müəssisəsi növləri siyahısının formatı yanlışdır!</translation>
    </message>
    <message>
        <source>Не вірний формат списку типів Підрозділів!</source>
        <translation>Bölmə növləri siyahısının formatı yanlışdır!</translation>
    </message>
    <message>
        <source>В списку типів ЛПЗ, є коди які відсутні в довіднику!</source>
        <translation>Tibb müəssisəsi növləri siyahısında məlumat kitabçasında olmayan kodlar var!</translation>
    </message>
    <message>
        <source>В списку типів підрозділів, є коди які відсутні в довіднику!</source>
        <translation>Bölmə növləri siyahısında məlumat kitabçasında olmayan kodlar var!</translation>
    </message>
    <message>
        <source>Коди: %1.</source>
        <translation>Kodlar: %1.</translation>
    </message>
    <message>
        <source>Продовжити все одно?</source>
        <translation>Yenə də davam edilsin?</translation>
    </message>
    <message>
        <source>Для всіх</source>
        <translation>Hamısı üçün</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>ЛПЗ, Підрозділ</source>
        <translation>Tibb müəssisəsi, Bölmə</translation>
    </message>
    <message>
        <source>Область, група, територія, ЛПЗ, підрозділ</source>
        <translation>Region, qrup, ərazi, tibb müəssisəsi, bölmə</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Bölmənin növü</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Kəsiklər</translation>
    </message>
    <message>
        <source>Таблиці, назви рядків та стовпців</source>
        <translation>Cədvəllər, sətir və sütun adları</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Назви рядків</source>
        <translation>Sətir adları</translation>
    </message>
    <message>
        <source>Назви стовпців</source>
        <translation>Sütun adları</translation>
    </message>
    <message>
        <source>Алгоритми розрахунку показників</source>
        <translation>Göstəricilərin hesablanma alqoritmləri</translation>
    </message>
    <message>
        <source>Алгоритми формування форми №47</source>
        <translation>47 №-li formanın formalaşdırılma alqoritmləri</translation>
    </message>
    <message>
        <source>Перегляд та редагування таблиць</source>
        <translation>Cədvəllərə baxış və redaktə</translation>
    </message>
    <message>
        <source>Розрахунок показників</source>
        <translation>Göstəricilərin hesablanması</translation>
    </message>
    <message>
        <source>Формування форми №47</source>
        <translation>47 №-li formanın formalaşdırılması</translation>
    </message>
    <message>
        <source>Контроль наявності інформації</source>
        <translation>Məlumatın mövcudluğuna nəzarət</translation>
    </message>
    <message>
        <source>Зведені таблиці</source>
        <translation>Yekun cədvəllər</translation>
    </message>
    <message>
        <source>Розроблювальні таблиці</source>
        <translation>İşləmə cədvəlləri</translation>
    </message>
    <message>
        <source>Різниця зводів</source>
        <translation>Yekunların fərqi</translation>
    </message>
    <message>
        <source>Перекодування таблиць</source>
        <translation>Cədvəllərin yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>Копіювання таблиць</source>
        <translation>Cədvəllərin surətinin çıxarılması</translation>
    </message>
    <message>
        <source>Видалення таблиць</source>
        <translation>Cədvəllərin silinməsi</translation>
    </message>
    <message>
        <source>Друк списку таблиць</source>
        <translation>Cədvəllər siyahısının çapı</translation>
    </message>
    <message>
        <source>Зведені таблиці (попередня версія)</source>
        <translation>Yekun cədvəllər (əvvəlki versiya)</translation>
    </message>
    <message>
        <source>Звід по розрізу (попередня версія)</source>
        <translation>Kəsik üzrə yekun (əvvəlki versiya)</translation>
    </message>
    <message>
        <source>Резервування бази даних</source>
        <translation>Verilənlər bazasının ehtiyat nüsxəsi</translation>
    </message>
    <message>
        <source>Відновлення бази даних</source>
        <translation>Verilənlər bazasının bərpası</translation>
    </message>
    <message>
        <source>Корегування бази даних</source>
        <translation>Verilənlər bazasının düzəldilməsi</translation>
    </message>
    <message>
        <source>Перевірка бази даних</source>
        <translation>Verilənlər bazasının yoxlanılması</translation>
    </message>
    <message>
        <source>Перекодування кодів форм/таблиць в довідниках</source>
        <translation>Məlumat kitabçalarında forma/cədvəl kodlarının yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>Видалення опису форм/таблиць в довідниках</source>
        <translation>Məlumat kitabçalarında forma/cədvəl təsvirinin silinməsi</translation>
    </message>
    <message>
        <source>Створення, очистка та видалення таблиць</source>
        <translation>Cədvəllərin yaradılması, təmizlənməsi və silinməsi</translation>
    </message>
    <message>
        <source>Імпорт (відновлення) таблиць</source>
        <translation>Cədvəllərin idxalı (bərpası)</translation>
    </message>
    <message>
        <source>Експорт (копіювання) таблиць</source>
        <translation>Cədvəllərin ixracı (surətinin çıxarılması)</translation>
    </message>
    <message>
        <source>Обробка даних в DBF-файлах (наявність, імпорт, перекодування)</source>
        <translation>DBF fayllarındakı verilənlərin emalı (mövcudluq, idxal, yenidən kodlaşdırma)</translation>
    </message>
    <message>
        <source>Імпорт (відновлення) довідників</source>
        <translation>Məlumat kitabçalarının idxalı (bərpası)</translation>
    </message>
    <message>
        <source>Експорт (копіювання) довідників</source>
        <translation>Məlumat kitabçalarının ixracı (surətinin çıxarılması)</translation>
    </message>
    <message>
        <source>Імпорт довідників з &quot;Зентраву&quot; (DOS)</source>
        <translation>&quot;Zentrav&quot; (DOS) proqramından məlumat kitabçalarının idxalı</translation>
    </message>
    <message>
        <source>Оновлення програми</source>
        <translation>Proqramın yenilənməsi</translation>
    </message>
    <message>
        <source>Оновлення довідників</source>
        <translation>Məlumat kitabçalarının yenilənməsi</translation>
    </message>
    <message>
        <source>Права користувачів</source>
        <translation>İstifadəçi hüquqları</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Konfiqurasiya</translation>
    </message>
    <message>
        <source>Параметри друку</source>
        <translation>Çap parametrləri</translation>
    </message>
    <message>
        <source>Про програму</source>
        <translation>Proqram haqqında</translation>
    </message>
    <message>
        <source>Зміни в программі</source>
        <translation>Proqramdakı dəyişikliklər</translation>
    </message>
    <message>
        <source>Посібник користувача</source>
        <translation>İstifadəçi təlimatı</translation>
    </message>
    <message>
        <source>Інструкція з встановлення та оновлення програми, довідників</source>
        <translation>Proqramın və məlumat kitabçalarının quraşdırılması və yenilənməsi üzrə təlimat</translation>
    </message>
    <message>
        <source>Інструкція з встановлення мережевої версії програми</source>
        <translation>Proqramın şəbəkə versiyasının quraşdırılması üzrə təlimat</translation>
    </message>
    <message>
        <source>Перевірити наявність нової версії програми</source>
        <translation>Proqramın yeni versiyasının olub-olmadığını yoxla</translation>
    </message>
    <message>
        <source>Перевірити наявність нової версії довідників</source>
        <translation>Məlumat kitabçalarının yeni versiyasının olub-olmadığını yoxla</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Məlumat kitabçaları</translation>
    </message>
    <message>
        <source>Звітність</source>
        <translation>Hesabatlar</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Xidmət</translation>
    </message>
    <message>
        <source>Допомога</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Вхід до системи не виконано.</source>
        <translation>Sistemə giriş edilməyib.</translation>
    </message>
    <message>
        <source>Даний заклад заборонено редагувати.</source>
        <translation>Bu müəssisənin redaktəsi qadağandır.</translation>
    </message>
    <message>
        <source>Відсутній набір даних!</source>
        <translation>Verilənlər yığımı yoxdur!</translation>
    </message>
    <message>
        <source>Не активний набір даних!</source>
        <translation>Verilənlər yığımı aktiv deyil!</translation>
    </message>
    <message>
        <source>Пустий набір даних!</source>
        <translation>Verilənlər yığımı boşdur!</translation>
    </message>
    <message>
        <source>Кількість записів: всього %1, вибрано %2.</source>
        <translation>Yazıların sayı: cəmi %1, seçilmiş %2.</translation>
    </message>
    <message>
        <source>Ви не маєте прав для здійснення операції!</source>
        <translation>Əməliyyatı icra etmək üçün hüququnuz yoxdur!</translation>
    </message>
    <message>
        <source>Не вдається перевести БД у монопольний режим!
Можливо до неї під&apos;єднані інші користувачі.</source>
        <translation>Verilənlər bazasını monopol rejimə keçirmək mümkün deyil!
Ona başqa istifadəçilər qoşulmuş ola bilər.</translation>
    </message>
    <message>
        <source>Список користувачів, що під&apos;єднані до БД:
</source>
        <translation>Verilənlər bazasına qoşulmuş istifadəçilərin siyahısı:
</translation>
    </message>
    <message>
        <source>Після від&apos;єднання користувачів - спробуйте ще раз.</source>
        <translation>İstifadəçilər ayrıldıqdan sonra yenidən cəhd edin.</translation>
    </message>
    <message>
        <source>Помилка при спробі з&apos;єднання з базою.</source>
        <translation>Baza ilə əlaqə yaratmağa cəhd edərkən xəta.</translation>
    </message>
    <message>
        <source>Не вдалося отримати доступ до бази!
Напевно програма вже запущена, або не вірно вказано шлях до бази.</source>
        <translation>Bazaya giriş əldə etmək mümkün olmadı!
Yəqin ki, proqram artıq işə salınıb və ya bazaya gedən yol yanlış göstərilib.</translation>
    </message>
    <message>
        <source>Помилка при вводі імені, паролю або ролі користувача!</source>
        <translation>İstifadəçinin adını, parolunu və ya rolunu daxil edərkən xəta!</translation>
    </message>
    <message>
        <source>Помилка при вводі імені користувача або ролі!</source>
        <translation>İstifadəçinin adını və ya rolunu daxil edərkən xəta!</translation>
    </message>
    <message>
        <source>Встановлений сервер Firebird повинен бути версії 3.0!
Версія вашого сервера відрізняється.</source>
        <translation>Quraşdırılmış Firebird serveri 3.0 versiyasında olmalıdır!
Sizin serverinizin versiyası fərqlidir.</translation>
    </message>
    <message>
        <source>База заблокована!
Можливо зараз на іншому комп’ютері виконується процес оновлення бази або корегування.
Якщо це не так, то увійдіть в програму під користувачем та виконайте корегування. Після цього база розблокується.</source>
        <translation>Baza bloklanıb!
Ola bilsin ki, hazırda başqa kompüterdə bazanın yenilənməsi və ya düzəldilməsi prosesi gedir.
Əgər belə deyilsə, proqrama istifadəçi kimi daxil olun və düzəltməni icra edin. Bundan sonra bazanın bloku açılacaq.</translation>
    </message>
    <message>
        <source>Невірний пароль або ім&apos;я користувача!</source>
        <translation>Parol və ya istifadəçi adı yanlışdır!</translation>
    </message>
    <message>
        <source>Формат графи не відповідає опису!</source>
        <translation>Qrafanın formatı təsvirə uyğun gəlmir!</translation>
    </message>
    <message>
        <source>Структура таблиці не відповідає опису в довіднику таблиць!
Необхідно перестворити таблицю за допомогою команди:
«Створення, очистка та видалення таблиць» в меню «Сервіс».</source>
        <translation>Cədvəlin strukturu cədvəllər məlumat kitabçasındakı təsvirə uyğun gəlmir!
Cədvəli bu əmrlə yenidən yaratmaq lazımdır:
«Xidmət» menyusunda «Cədvəllərin yaradılması, təmizlənməsi və silinməsi».</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту!</source>
        <translation>Sorğu icra edilərkən xəta!</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту: </source>
        <translation>Sorğu icra edilərkən xəta: </translation>
    </message>
    <message>
        <source>Користувач з даним ім&apos;ям вже існує</source>
        <translation>Bu adda istifadəçi artıq mövcuddur</translation>
    </message>
    <message>
        <source>Неприпустиме ім&apos;я &quot;%1&quot;: дозволено лише латинські літери, цифри та знак підкреслення, першою має бути літера, і не службове слово SQL.</source>
        <translation>Yolverilməz ad &quot;%1&quot;: yalnız latın hərfləri, rəqəmlər və alt xətt işarəsinə icazə verilir, birinci simvol hərf olmalıdır və ad SQL-in xidməti sözü olmamalıdır.</translation>
    </message>
    <message>
        <source>При виконанні програми виникла помилка: %1
з повідомленням %2</source>
        <translation>Proqramın icrası zamanı xəta baş verdi: %1
%2 məlumatı ilə</translation>
    </message>
    <message>
        <source>Помилка синтаксису назви графи: </source>
        <translation>Qrafa adının sintaksis xətası: </translation>
    </message>
    <message>
        <source>Назву стовпця не визначено!</source>
        <translation>Sütunun adı təyin edilməyib!</translation>
    </message>
    <message>
        <source>АБВГДЕЄЖЗИІЙКЛМНОПРСТУФХЦЧШЩЬЮЯ</source>
        <comment>the 31 letters that label the columns, in order</comment>
        <translation>ABCÇDEƏFGHXIİJKQLMNOÖPRSŞTUÜVYZ</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Інформація</source>
        <translation>Məlumat</translation>
    </message>
    <message>
        <source>Підтвердження</source>
        <translation>Təsdiq</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Bu yazını həqiqətən silmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Файл не знайдено:
%1</source>
        <translation>Fayl tapılmadı:
%1</translation>
    </message>
    <message>
        <source>Немає програми, яка відкриває цей файл. Він знаходиться тут:
%1</source>
        <translation>Bu faylı açan proqram yoxdur. O, buradadır:
%1</translation>
    </message>
    <message>
        <source>Немає програми, яка відкриває адресу
%1</source>
        <translation>Bu ünvanı açan proqram yoxdur
%1</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>Операції з таблицями проведені без помилок і попереджень</source>
        <translation>Cədvəllərlə əməliyyatlar xəta və xəbərdarlıqsız aparıldı</translation>
    </message>
    <message>
        <source>Операції з таблицями проведені без помилок</source>
        <translation>Cədvəllərlə əməliyyatlar xətasız aparıldı</translation>
    </message>
    <message>
        <source>Загальна кількість помилок: %1</source>
        <translation>Xətaların ümumi sayı: %1</translation>
    </message>
    <message>
        <source>Операції з таблицями проведені без поперджень</source>
        <translation>Cədvəllərlə əməliyyatlar xəbərdarlıqsız aparıldı</translation>
    </message>
    <message>
        <source>Загальна кількість попереджень: %1</source>
        <translation>Xəbərdarlıqların ümumi sayı: %1</translation>
    </message>
    <message>
        <source>Протокол %1 від %2</source>
        <translation>%2 tarixli %1 protokolu</translation>
    </message>
    <message>
        <source>Виникла помилка підчас запису протоколу в файл! Подробиці: </source>
        <translation>Protokol fayla yazılarkən xəta baş verdi! Təfərrüat: </translation>
    </message>
    <message>
        <source>Дія (Опис)</source>
        <translation>Əməliyyat (Təsvir)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці (Результат)</source>
        <translation>Cədvəlin adı (Nəticə)</translation>
    </message>
    <message>
        <source>Не вдалося записати файл %1: %2</source>
        <translation>%1 faylını yazmaq mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>Таблицю %1 зараз перестворюють на іншому робочому місці. Спробуйте пізніше.</source>
        <translation>%1 cədvəli hazırda başqa iş yerində yenidən yaradılır. Sonra cəhd edin.</translation>
    </message>
    <message>
        <source>Опис таблиці %1 не дозволяє її створити: граф %2, довжина %3, знаків після коми %4.</source>
        <translation>%1 cədvəlinin təsviri onu yaratmağa imkan vermir: qrafalar %2, uzunluq %3, vergüldən sonra rəqəmlər %4.</translation>
    </message>
    <message>
        <source>Таблиці %1 немає в довіднику таблиць.</source>
        <translation>%1 cədvəli cədvəllər məlumat kitabçasında yoxdur.</translation>
    </message>
    <message>
        <source>У таблицю %1 весь час пишуть на іншому робочому місці.</source>
        <translation>%1 cədvəlinə başqa iş yerində fasiləsiz yazılır.</translation>
    </message>
    <message>
        <source>Таблицю %1 не вдається створити: у базі даних лишилися сторінки перерваного створення таблиці. Перевірте базу даних.</source>
        <translation>%1 cədvəlini yaratmaq mümkün deyil: verilənlər bazasında cədvəlin yarımçıq qalmış yaradılmasının səhifələri qalıb. Verilənlər bazasını yoxlayın.</translation>
    </message>
    <message>
        <source>Таблиці %1 немає в базі даних.</source>
        <translation>%1 cədvəli verilənlər bazasında yoxdur.</translation>
    </message>
    <message>
        <source>Рядки таблиці %1 збережено в базі даних окремо. Їх буде повернуто в таблицю, коли її буде відкрито наступного разу або під час наступного запуску програми.</source>
        <translation>%1 cədvəlinin sətirləri verilənlər bazasında ayrıca saxlanılıb. Cədvəl növbəti dəfə açılanda və ya proqram növbəti dəfə işə salınanda onlar cədvələ qaytarılacaq.</translation>
    </message>
    <message>
        <source>Довідник областей</source>
        <translation>Regionlar məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник груп</source>
        <translation>Qruplar məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник територій</source>
        <translation>Ərazilər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник ЛПЗ</source>
        <translation>Tibb müəssisələri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник підрозділів</source>
        <translation>Bölmələr məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник типів ЛПЗ</source>
        <translation>Tibb müəssisəsi növləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник типів підрозділів</source>
        <translation>Bölmə növləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник форм</source>
        <translation>Formalar məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник таблиць</source>
        <translation>Cədvəllər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник назв стовпців</source>
        <translation>Sütun adları məlumat kitabçası</translation>
    </message>
    <message>
        <source>Розшифровка рядків</source>
        <translation>Sətirlərin açıqlaması</translation>
    </message>
    <message>
        <source>Довідник розшифровки рядків</source>
        <translation>Sətirlərin açıqlaması məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник розрізів</source>
        <translation>Kəsiklər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Алгоритми показників</source>
        <translation>Göstəricilərin alqoritmləri</translation>
    </message>
    <message>
        <source>Довідник алгоритмів розрахунків показників</source>
        <translation>Göstəricilərin hesablanma alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Вихідні форми</source>
        <translation>Çıxış formaları</translation>
    </message>
    <message>
        <source>Довідник опису вихідних форм</source>
        <translation>Çıxış formalarının təsviri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Горизонтальний контроль</source>
        <translation>Üfüqi nəzarət</translation>
    </message>
    <message>
        <source>Довідник горизонтального контролю</source>
        <translation>Üfüqi nəzarət məlumat kitabçası</translation>
    </message>
    <message>
        <source>Вертикальний контроль</source>
        <translation>Şaquli nəzarət</translation>
    </message>
    <message>
        <source>Довідник вертикального контролю</source>
        <translation>Şaquli nəzarət məlumat kitabçası</translation>
    </message>
    <message>
        <source>Міжтабличний контроль</source>
        <translation>Cədvəllərarası nəzarət</translation>
    </message>
    <message>
        <source>Довідник міжтабличного контролю</source>
        <translation>Cədvəllərarası nəzarət məlumat kitabçası</translation>
    </message>
    <message>
        <source>Міжформовий контроль</source>
        <translation>Formalararası nəzarət</translation>
    </message>
    <message>
        <source>Довідник міжформового контролю</source>
        <translation>Formalararası nəzarət məlumat kitabçası</translation>
    </message>
    <message>
        <source>Міжрічний контроль</source>
        <translation>İllərarası nəzarət</translation>
    </message>
    <message>
        <source>Довідник міжрічного контролю</source>
        <translation>İllərarası nəzarət məlumat kitabçası</translation>
    </message>
    <message>
        <source>Алгоритми формування F47</source>
        <translation>F47 formalaşdırma alqoritmləri</translation>
    </message>
    <message>
        <source>Довідник алгоритмів формування F47</source>
        <translation>F47 formalaşdırma alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Графа P%1 відсутня в таблиці.</source>
        <translation>P%1 qrafası cədvəldə yoxdur.</translation>
    </message>
    <message>
        <source>Невірний код рядка: %1</source>
        <translation>Yanlış sətir kodu: %1</translation>
    </message>
    <message>
        <source>Таблиця %1 не має переліку рядків.</source>
        <translation>%1 cədvəlinin sətirlər siyahısı yoxdur.</translation>
    </message>
    <message>
        <source>Перестворення таблиці %1 було перервано. Його завершено, рядки таблиці збережено.</source>
        <translation>%1 cədvəlinin yenidən yaradılması yarımçıq qalmışdı. O, başa çatdırıldı, cədvəlin sətirləri saxlanıldı.</translation>
    </message>
    <message>
        <source>Невірний вираз: %1</source>
        <translation>Yanlış ifadə: %1</translation>
    </message>
    <message>
        <source>Україна</source>
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>січня</source>
        <comment>genitive month name in a date</comment>
        <translation>yanvar</translation>
    </message>
    <message>
        <source>лютого</source>
        <comment>genitive month name in a date</comment>
        <translation>fevral</translation>
    </message>
    <message>
        <source>березня</source>
        <comment>genitive month name in a date</comment>
        <translation>mart</translation>
    </message>
    <message>
        <source>квітня</source>
        <comment>genitive month name in a date</comment>
        <translation>aprel</translation>
    </message>
    <message>
        <source>травня</source>
        <comment>genitive month name in a date</comment>
        <translation>may</translation>
    </message>
    <message>
        <source>червня</source>
        <comment>genitive month name in a date</comment>
        <translation>iyun</translation>
    </message>
    <message>
        <source>липня</source>
        <comment>genitive month name in a date</comment>
        <translation>iyul</translation>
    </message>
    <message>
        <source>серпня</source>
        <comment>genitive month name in a date</comment>
        <translation>avqust</translation>
    </message>
    <message>
        <source>вересня</source>
        <comment>genitive month name in a date</comment>
        <translation>sentyabr</translation>
    </message>
    <message>
        <source>жовтня</source>
        <comment>genitive month name in a date</comment>
        <translation>oktyabr</translation>
    </message>
    <message>
        <source>листопада</source>
        <comment>genitive month name in a date</comment>
        <translation>noyabr</translation>
    </message>
    <message>
        <source>грудня</source>
        <comment>genitive month name in a date</comment>
        <translation>dekabr</translation>
    </message>
    <message>
        <source>%1 %2 %3 р.</source>
        <translation>%1 %2 %3 il</translation>
    </message>
    <message>
        <source>Не можливо конвертувати в число: </source>
        <translation>Ədədə çevirmək mümkün deyil: </translation>
    </message>
    <message>
        <source>Невірне використання функції TextToCol! Кількість колонок не відповідає тексту.</source>
        <translation>TextToCol funksiyasından yanlış istifadə! Sütunların sayı mətnə uyğun gəlmir.</translation>
    </message>
    <message>
        <source>Настройка рівня обробки інформації не відповідає базі даних!</source>
        <translation>Məlumatın emal səviyyəsinin tənzimlənməsi verilənlər bazasına uyğun gəlmir!</translation>
    </message>
    <message>
        <source>Завантажити настройки по замовчанню?</source>
        <translation>Standart tənzimləmələr yüklənsin?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; не є цілим числом</source>
        <translation>&apos;%1&apos; tam ədəd deyil</translation>
    </message>
    <message>
        <source>Гаразд</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Bəli</translation>
    </message>
    <message>
        <source>&amp;Ні</source>
        <translation>&amp;Xeyr</translation>
    </message>
    <message>
        <source>Перервати</source>
        <translation>Dayandır</translation>
    </message>
    <message>
        <source>Повторити</source>
        <translation>Təkrarla</translation>
    </message>
    <message>
        <source>Пропустити</source>
        <translation>Ötür</translation>
    </message>
    <message>
        <source>Так для &amp;всіх</source>
        <translation>&amp;Hamısı üçün bəli</translation>
    </message>
    <message>
        <source>Неможливо знайти перший символ поля &quot;%1&quot;</source>
        <translation>&quot;%1&quot; sahəsinin birinci simvolunu tapmaq mümkün deyil</translation>
    </message>
    <message>
        <source>Шрифт дерев</source>
        <translation>Ağacların şrifti</translation>
    </message>
    <message>
        <source>Розмір шрифту: %1</source>
        <translation>Şriftin ölçüsü: %1</translation>
    </message>
    <message>
        <source>Зентрав</source>
        <translation>Zentrav</translation>
    </message>
    <message>
        <source>значення &quot;%1&quot; не вміщується в поле %2</source>
        <translation>&quot;%1&quot; qiyməti %2 sahəsinə sığmır</translation>
    </message>
    <message>
        <source>поле %1: недопустиме значення &quot;%2&quot;</source>
        <translation>%1 sahəsi: yolverilməz qiymət &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Помилка у виразі фільтра біля &quot;%1&quot;</source>
        <translation>Süzgəc ifadəsində &quot;%1&quot; yaxınlığında xəta</translation>
    </message>
    <message>
        <source>заголовок файлу пошкоджений</source>
        <translation>faylın başlığı zədələnib</translation>
    </message>
    <message>
        <source>тип поля %1 не підтримується</source>
        <translation>%1 sahəsinin tipi dəstəklənmir</translation>
    </message>
    <message>
        <source>файл неповний: записів менше, ніж вказано в заголовку</source>
        <translation>fayl natamamdır: yazılar başlıqda göstəriləndən azdır</translation>
    </message>
    <message>
        <source>записів більше, ніж вказано в заголовку</source>
        <translation>yazılar başlıqda göstəriləndən çoxdur</translation>
    </message>
    <message>
        <source>запис %1 пошкоджений</source>
        <translation>%1 yazısı zədələnib</translation>
    </message>
    <message>
        <source>ім&apos;я поля &quot;%1&quot; порожнє або повторюється</source>
        <translation>&quot;%1&quot; sahə adı boşdur və ya təkrarlanır</translation>
    </message>
    <message>
        <source>недопустима кількість полів</source>
        <translation>sahələrin sayı yolverilməzdir</translation>
    </message>
    <message>
        <source>файл не є таблицею dBASE</source>
        <translation>fayl dBASE cədvəli deyil</translation>
    </message>
    <message>
        <source>файл приміток (.dbt) пошкоджений</source>
        <translation>qeydlər faylı (.dbt) zədələnib</translation>
    </message>
    <message>
        <source>файл неповний</source>
        <translation>fayl natamamdır</translation>
    </message>
    <message>
        <source>не вдається створити тимчасовий файл: %1</source>
        <translation>müvəqqəti fayl yaratmaq mümkün deyil: %1</translation>
    </message>
    <message>
        <source>запис %1, %2</source>
        <translation>yazı %1, %2</translation>
    </message>
    <message>
        <source>немає поточного запису</source>
        <translation>cari yazı yoxdur</translation>
    </message>
    <message>
        <source>запис не редагується</source>
        <translation>yazı redaktə edilmir</translation>
    </message>
    <message>
        <source>відсутнє поле %1</source>
        <translation>%1 sahəsi yoxdur</translation>
    </message>
    <message>
        <source>файл завеликий</source>
        <translation>fayl həddən artıq böyükdür</translation>
    </message>
    <message>
        <source>не вдається відкрити файл приміток %1</source>
        <translation>%1 qeydlər faylını açmaq mümkün deyil</translation>
    </message>
    <message>
        <source>файл не знайдено</source>
        <translation>fayl tapılmadı</translation>
    </message>
    <message>
        <source>файл має атрибут &quot;тільки для читання&quot;</source>
        <translation>faylın &quot;yalnız oxumaq üçün&quot; atributu var</translation>
    </message>
    <message>
        <source>файл використовується іншим користувачем</source>
        <translation>fayldan başqa istifadəçi istifadə edir</translation>
    </message>
    <message>
        <source>Не має прав для редагування!</source>
        <translation>Redaktə hüququ yoxdur!</translation>
    </message>
    <message>
        <source>Неприпустиме значення поля %1: %2</source>
        <translation>%1 sahəsinin yolverilməz qiyməti: %2</translation>
    </message>
    <message>
        <source>Поле %1 не знайдено</source>
        <translation>%1 sahəsi tapılmadı</translation>
    </message>
    <message>
        <source>Запис із заданим кодом вже присутній в довіднику! </source>
        <translation>Verilmiş kodlu yazı məlumat kitabçasında artıq mövcuddur! </translation>
    </message>
    <message>
        <source>Збереження не можливе!</source>
        <translation>Yadda saxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Запис змінено або вилучено іншим користувачем.</source>
        <translation>Yazı başqa istifadəçi tərəfindən dəyişdirilib və ya silinib.</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Пустий запис.</source>
        <translation>Boş yazı.</translation>
    </message>
    <message>
        <source>&lt;Пусто&gt;</source>
        <translation>&lt;Boş&gt;</translation>
    </message>
    <message>
        <source>Номер показника</source>
        <translation>Göstəricinin nömrəsi</translation>
    </message>
    <message>
        <source>Множник</source>
        <translation>Vuruq</translation>
    </message>
    <message>
        <source>Всі графи</source>
        <translation>Bütün qrafalar</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Nömrə</translation>
    </message>
    <message>
        <source>1 - Кількість ЛПЗ з ненульовими даними в таблиці алгоритму і при виконанні умови</source>
        <translation>1 - Alqoritm cədvəlində sıfırdan fərqli verilənləri olan və şərti ödəyən tibb müəssisələrinin sayı</translation>
    </message>
    <message>
        <source>2 - Сума графи в таблиці алгоритму при виконанні умови і ненульовому значенні NLPU</source>
        <translation>2 - Şərt ödəndikdə və NLPU sıfırdan fərqli olduqda alqoritm cədvəlində qrafanın cəmi</translation>
    </message>
    <message>
        <source>3 - Розрахунок на основі попередньо розрахованих даних таблиці, що формується</source>
        <translation>3 - Formalaşdırılan cədvəlin əvvəlcədən hesablanmış verilənləri əsasında hesablama</translation>
    </message>
    <message>
        <source>4 - Сума графи в таблиці алгоритму при ненульовому значенні комірки, що задана в умові</source>
        <translation>4 - Şərtdə verilmiş xana sıfırdan fərqli olduqda alqoritm cədvəlində qrafanın cəmi</translation>
    </message>
    <message>
        <source>5 - Кількість ЛПЗ з нульовими даними в таблиці алгоритму і при виконанні умови</source>
        <translation>5 - Alqoritm cədvəlində sıfır verilənləri olan və şərti ödəyən tibb müəssisələrinin sayı</translation>
    </message>
    <message>
        <source>6 - Сума графи в таблиці алгоритму при виконанні умови і при нульовому значенні NLPU</source>
        <translation>6 - Şərt ödəndikdə və NLPU sıfır olduqda alqoritm cədvəlində qrafanın cəmi</translation>
    </message>
    <message>
        <source>7 - Сума графи в таблиці алгоритму при нульовому значенні комірки, що задана в умові</source>
        <translation>7 - Şərtdə verilmiş xana sıfır olduqda alqoritm cədvəlində qrafanın cəmi</translation>
    </message>
    <message>
        <source>Помилка при запиті!
Код помилки: %1
%2</source>
        <translation>Sorğu zamanı xəta!
Xətanın kodu: %1
%2</translation>
    </message>
    <message>
        <source>Код ЛПЗ повинен складатися з 3 і більше цифр, де перші (праві) 2 цифри це код ЛПЗ для заданого типу ЛПЗ; інші (ліві) цифри це код типу ЛПЗ.<byte value="xd"/>
Наприклад ЛПЗ з кодом 10512 це ЦРЛ у якої код 12.</source>
        <translation>Tibb müəssisəsinin kodu 3 və daha çox rəqəmdən ibarət olmalıdır: son (sağdakı) 2 rəqəm verilmiş növ üzrə tibb müəssisəsinin kodudur; qalan (soldakı) rəqəmlər tibb müəssisəsi növünün kodudur.<byte value="xd"/>
Məsələn, 10512 kodlu tibb müəssisəsi kodu 12 olan mərkəzi rayon xəstəxanasıdır.</translation>
    </message>
    <message>
        <source>Тип ЛПЗ: %1; номер: %2</source>
        <translation>Tibb müəssisəsinin növü: %1; nömrə: %2</translation>
    </message>
    <message>
        <source>Обл. код</source>
        <translation>Reg. kodu</translation>
    </message>
    <message>
        <source>Обл. назва</source>
        <translation>Reg. adı</translation>
    </message>
    <message>
        <source>Гр. код</source>
        <translation>Qr. kodu</translation>
    </message>
    <message>
        <source>Гр. назва</source>
        <translation>Qr. adı</translation>
    </message>
    <message>
        <source>Тер. код</source>
        <translation>Ər. kodu</translation>
    </message>
    <message>
        <source>Тер. назва</source>
        <translation>Ər. adı</translation>
    </message>
    <message>
        <source>ЛПЗ код</source>
        <translation>TM kodu</translation>
    </message>
    <message>
        <source>ЛПЗ назва</source>
        <translation>TM adı</translation>
    </message>
    <message>
        <source>ЛПЗ повна назва</source>
        <translation>TM tam adı</translation>
    </message>
    <message>
        <source>ЄДРПОУ</source>
        <translation>VÖEN</translation>
    </message>
    <message>
        <source>Первинний</source>
        <translation>İlkin</translation>
    </message>
    <message>
        <source>Вторинний</source>
        <translation>İkinci</translation>
    </message>
    <message>
        <source>Третинний</source>
        <translation>Üçüncü</translation>
    </message>
    <message>
        <source>Підр. код</source>
        <translation>Bölmə kodu</translation>
    </message>
    <message>
        <source>Підр. назва</source>
        <translation>Bölmə adı</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Довідник областей, груп, територій, ЛПЗ, підрозділів</source>
        <translation>Regionlar, qruplar, ərazilər, tibb müəssisələri, bölmələr məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник областей, груп, територій, ЛПЗ</source>
        <translation>Regionlar, qruplar, ərazilər, tibb müəssisələri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Потрібно ввести код області!</source>
        <translation>Regionun kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код області повинен бути більше нуля!</source>
        <translation>Regionun kodu sıfırdan böyük olmalıdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву області!</source>
        <translation>Regionun adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п області!</source>
        <translation>Regionun № п/п daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести код групи!</source>
        <translation>Qrupun kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код групи повинен бути більше нуля!</source>
        <translation>Qrupun kodu sıfırdan böyük olmalıdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву групи!</source>
        <translation>Qrupun adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п групи!</source>
        <translation>Qrupun № п/п daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести код території!</source>
        <translation>Ərazinin kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код території повинен бути більше нуля!</source>
        <translation>Ərazinin kodu sıfırdan böyük olmalıdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву території!</source>
        <translation>Ərazinin adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п території!</source>
        <translation>Ərazinin № п/п daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести код ЛПЗ!</source>
        <translation>Tibb müəssisəsinin kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код ЛПЗ повинен бути більше нуля!</source>
        <translation>Tibb müəssisəsinin kodu sıfırdan böyük olmalıdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву ЛПЗ!</source>
        <translation>Tibb müəssisəsinin adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п ЛПЗ!</source>
        <translation>Tibb müəssisəsinin № п/п daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести код підрозділа!</source>
        <translation>Bölmənin kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код підрозділа повинен бути більше нуля!</source>
        <translation>Bölmənin kodu sıfırdan böyük olmalıdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву підрозділа!</source>
        <translation>Bölmənin adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести № п/п підрозділа!</source>
        <translation>Bölmənin № п/п daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код ЛПЗ не відповідає вказаному типу ЛПЗ!</source>
        <translation>Tibb müəssisəsinin kodu göstərilmiş tibb müəssisəsi növünə uyğun gəlmir!</translation>
    </message>
    <message>
        <source>Поле &quot;Код ЄДРПОУ&quot; повинно мати 8-10 цифр!</source>
        <translation>&quot;VÖEN kodu&quot; sahəsində 8-10 rəqəm olmalıdır!</translation>
    </message>
    <message>
        <source>Тип ЛПЗ</source>
        <translation>TM növü</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>VÖEN kodu</translation>
    </message>
    <message>
        <source>Даний код типу ЛПЗ відсутній в довіднику!</source>
        <translation>Bu tibb müəssisəsi növü kodu məlumat kitabçasında yoxdur!</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Потрібно ввести код типу ЛПЗ!</source>
        <translation>Tibb müəssisəsi növünün kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву типу ЛПЗ!</source>
        <translation>Tibb müəssisəsi növünün adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Довідник типу підрозділа</source>
        <translation>Bölmə növü məlumat kitabçası</translation>
    </message>
    <message>
        <source>Потрібно ввести код типу підрозділа!</source>
        <translation>Bölmə növünün kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву типу підрозділа!</source>
        <translation>Bölmə növünün adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити область!</source>
        <translation>Əvvəlcə region yaratmaq lazımdır!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити групу!</source>
        <translation>Əvvəlcə qrup yaratmaq lazımdır!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити територію!</source>
        <translation>Əvvəlcə ərazi yaratmaq lazımdır!</translation>
    </message>
    <message>
        <source>Спочатку необхідно створити ЛПЗ!</source>
        <translation>Əvvəlcə tibb müəssisəsi yaratmaq lazımdır!</translation>
    </message>
    <message>
        <source>Спочатку необхідно видалити підлеглі вузли!</source>
        <translation>Əvvəlcə tabe düyünləri silmək lazımdır!</translation>
    </message>
    <message>
        <source>Цей тип, використовується в довіднику підрозділів!</source>
        <translation>Bu növ bölmələr məlumat kitabçasında istifadə olunur!</translation>
    </message>
    <message>
        <source>Перестворення таблиці %1 не завершено: її рядки чекають, щоб їх повернули в таблицю.</source>
        <translation>%1 cədvəlinin yenidən yaradılması başa çatmayıb: onun sətirləri cədvələ qaytarılmağı gözləyir.</translation>
    </message>
    <message>
        <source>Структура таблиці в базі не відповідає опису в довіднику таблиць!</source>
        <translation>Bazadakı cədvəlin strukturu cədvəllər məlumat kitabçasındakı təsvirə uyğun gəlmir!</translation>
    </message>
    <message>
        <source>Формат графи таблиці в базі не відповідає опису в довіднику таблиць!</source>
        <translation>Bazadakı cədvəl qrafasının formatı cədvəllər məlumat kitabçasındakı təsvirə uyğun gəlmir!</translation>
    </message>
    <message>
        <source>довідник таблиць (STABLES)</source>
        <translation>cədvəllər məlumat kitabçası (STABLES)</translation>
    </message>
    <message>
        <source>довідник розрізів (SPRAZ)</source>
        <translation>kəsiklər məlumat kitabçası (SPRAZ)</translation>
    </message>
    <message>
        <source>Неможливо видалити або змінити код форми %1!<byte value="xd"/>
<byte value="xd"/>
В довідниках присутні рядки, які залежать від даної форми.<byte value="xd"/>
<byte value="xd"/>
Довідники: %2</source>
        <translation>%1 forma kodunu silmək və ya dəyişmək mümkün deyil!<byte value="xd"/>
<byte value="xd"/>
Məlumat kitabçalarında bu formadan asılı sətirlər var.<byte value="xd"/>
<byte value="xd"/>
Məlumat kitabçaları: %2</translation>
    </message>
    <message>
        <source>довідник назв стовпців (SCOL)</source>
        <translation>sütun adları məlumat kitabçası (SCOL)</translation>
    </message>
    <message>
        <source>довідник рядків (SRAS)</source>
        <translation>sətirlər məlumat kitabçası (SRAS)</translation>
    </message>
    <message>
        <source>Неможливо видалити або змінити код таблиці %1!<byte value="xd"/>
<byte value="xd"/>
В довідниках присутні рядки, які залежать від даної таблиці.<byte value="xd"/>
<byte value="xd"/>
Довідники: %2</source>
        <translation>%1 cədvəl kodunu silmək və ya dəyişmək mümkün deyil!<byte value="xd"/>
<byte value="xd"/>
Məlumat kitabçalarında bu cədvəldən asılı sətirlər var.<byte value="xd"/>
<byte value="xd"/>
Məlumat kitabçaları: %2</translation>
    </message>
    <message>
        <source>Потрібно ввести код форми!</source>
        <translation>Formanın kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву форми!</source>
        <translation>Formanın adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно вибрати форму!</source>
        <translation>Forma seçmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести код розрізу!</source>
        <translation>Kəsiyin kodunu daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Потрібно ввести назву розрізу!</source>
        <translation>Kəsiyin adını daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Код форми</source>
        <translation>Formanın kodu</translation>
    </message>
    <message>
        <source>Код розрізу</source>
        <translation>Kəsiyin kodu</translation>
    </message>
    <message>
        <source>Назва розрізу</source>
        <translation>Kəsiyin adı</translation>
    </message>
    <message>
        <source>Таблиця не знайдена в довіднику таблиць!</source>
        <translation>Cədvəl cədvəllər məlumat kitabçasında tapılmadı!</translation>
    </message>
    <message>
        <source>Всі рядки.</source>
        <translation>Bütün sətirlər.</translation>
    </message>
    <message>
        <source>Стовпець не знайдено в довіднику стовпців!</source>
        <translation>Sütun sütunlar məlumat kitabçasında tapılmadı!</translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Sətirlər</translation>
    </message>
    <message>
        <source>Номер стовпця</source>
        <translation>Sütunun nömrəsi</translation>
    </message>
    <message>
        <source>Назва стовпця</source>
        <translation>Sütunun adı</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Düstur</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Обробка таблиці </source>
        <translation>Zəhmət olmasa, gözləyin. Cədvəl emal olunur </translation>
    </message>
    <message>
        <source>Заповніть поле &quot;%1&quot;!</source>
        <translation>&quot;%1&quot; sahəsini doldurun!</translation>
    </message>
    <message>
        <source>Такий запис вже існує.</source>
        <translation>Belə yazı artıq mövcuddur.</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>Sətir №</translation>
    </message>
    <message>
        <source>Розш.табл.</source>
        <translation>Açıql. cədv.</translation>
    </message>
    <message>
        <source>Розш.рядок</source>
        <translation>Açıql. sətir</translation>
    </message>
    <message>
        <source>Довідник макетів</source>
        <translation>Maketlər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Група</source>
        <comment>group of indicators</comment>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>№ показника</source>
        <translation>Göstərici №</translation>
    </message>
    <message>
        <source>Довідник показників</source>
        <translation>Göstəricilər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Максимальна кількість стовпців для даної таблиці не може перевищувати: </source>
        <translation>Bu cədvəl üçün sütunların maksimal sayı bundan çox ola bilməz: </translation>
    </message>
    <message>
        <source>Для рядка &quot;%1&quot; таблиці &quot;%2&quot; назва вже існує.</source>
        <translation>&quot;%2&quot; cədvəlinin &quot;%1&quot; sətri üçün ad artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Довідник назв рядків</source>
        <translation>Sətir adları məlumat kitabçası</translation>
    </message>
    <message>
        <source>№ стовпця</source>
        <translation>Sütun №</translation>
    </message>
    <message>
        <source>Ширина|дисплей</source>
        <translation>En|ekran</translation>
    </message>
    <message>
        <source>Ширина|друк</source>
        <translation>En|çap</translation>
    </message>
    <message>
        <source>К-ть дес. знаків для друку</source>
        <translation>Çap üçün onluq rəqəmlərin sayı</translation>
    </message>
    <message>
        <source>Для стовпця &quot;%1&quot; назва вже існує.</source>
        <translation>&quot;%1&quot; sütunu üçün ad artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Таблиця з таким шифром вже існує.</source>
        <translation>Bu şifrli cədvəl artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Необхідно вибрати форму для таблиці!</source>
        <translation>Cədvəl üçün forma seçmək lazımdır!</translation>
    </message>
    <message>
        <source>Невірно задано значення коду таблиці!</source>
        <translation>Cədvəl kodunun qiyməti yanlış verilib!</translation>
    </message>
    <message>
        <source>Не вказана назва таблиці!</source>
        <translation>Cədvəlin adı göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана кількість рядків таблиці!</source>
        <translation>Cədvəlin sətirlərinin sayı göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана кількість граф таблиці!</source>
        <translation>Cədvəlin qrafalarının sayı göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана довжина графи таблиці!</source>
        <translation>Cədvəl qrafasının uzunluğu göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана кількість десяткових знаків графи!</source>
        <translation>Qrafanın onluq rəqəmlərinin sayı göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;№ п/п&quot; розшифровки рядків для дисплея!</source>
        <translation>Ekran üçün sətirlərin açıqlamasının &quot;№ п/п&quot; sütununun eni göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;Найменування&quot; розшифровки рядків для дисплея!</source>
        <translation>Ekran üçün sətirlərin açıqlamasının &quot;Adı&quot; sütununun eni göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;№ п/п&quot; розшифровки рядків для друку!</source>
        <translation>Çap üçün sətirlərin açıqlamasının &quot;№ п/п&quot; sütununun eni göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказана ширина стовбцю &quot;Найменування&quot; розшифровки рядків для друку!</source>
        <translation>Çap üçün sətirlərin açıqlamasının &quot;Adı&quot; sütununun eni göstərilməyib!</translation>
    </message>
    <message>
        <source>верхнього</source>
        <translation>yuxarı</translation>
    </message>
    <message>
        <source>нижнього</source>
        <translation>aşağı</translation>
    </message>
    <message>
        <source>лівого</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>правого</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>Невірно задано значення %1 поля!</source>
        <translation>%1 haşiyənin qiyməti yanlış verilib!</translation>
    </message>
    <message>
        <source>Не вказано назва шрифту!</source>
        <translation>Şriftin adı göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказано значення розміру шрифту!</source>
        <translation>Şriftin ölçüsünün qiyməti göstərilməyib!</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Структура|К-ть рядків</source>
        <translation>Struktur|Sətir sayı</translation>
    </message>
    <message>
        <source>Структура|К-ть граф</source>
        <translation>Struktur|Qrafa sayı</translation>
    </message>
    <message>
        <source>Структура|Довжина графи</source>
        <translation>Struktur|Qrafanın uzunluğu</translation>
    </message>
    <message>
        <source>Структура|К-ть десят. знаків</source>
        <translation>Struktur|Onluq rəqəm sayı</translation>
    </message>
    <message>
        <source>Код розшифровки граф</source>
        <translation>Qrafaların açıqlamasının kodu</translation>
    </message>
    <message>
        <source>Код розшифровки рядків</source>
        <translation>Sətirlərin açıqlamasının kodu</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|дисплей|№ п/п</source>
        <translation>Sətirlərin açıqlaması sütunlarının eni|ekran|№ п/п</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|дисплей|Найменування</source>
        <translation>Sətirlərin açıqlaması sütunlarının eni|ekran|Adı</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|друк|№ п/п</source>
        <translation>Sətirlərin açıqlaması sütunlarının eni|çap|№ п/п</translation>
    </message>
    <message>
        <source>Ширина стовпців розшифровки рядків|друк|Найменування</source>
        <translation>Sətirlərin açıqlaması sütunlarının eni|çap|Adı</translation>
    </message>
    <message>
        <source>Довжина розшифровки рядку 2</source>
        <translation>Sətir 2 açıqlamasının uzunluğu</translation>
    </message>
    <message>
        <source>К-ть граф листа 1</source>
        <translation>Vərəq 1-in qrafa sayı</translation>
    </message>
    <message>
        <source>К-ть граф листа 2</source>
        <translation>Vərəq 2-nin qrafa sayı</translation>
    </message>
    <message>
        <source>К-ть граф листа 3</source>
        <translation>Vərəq 3-ün qrafa sayı</translation>
    </message>
    <message>
        <source>Ознака|Перекодування</source>
        <translation>Əlamət|Yenidən kodlaşdırma</translation>
    </message>
    <message>
        <source>Ознака|Розрахунку всіх граф</source>
        <translation>Əlamət|Bütün qrafaların hesablanması</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Поля|Верхнє</source>
        <translation>Haşiyələr|Yuxarı</translation>
    </message>
    <message>
        <source>Поля|Нижнє</source>
        <translation>Haşiyələr|Aşağı</translation>
    </message>
    <message>
        <source>Поля|Ліве</source>
        <translation>Haşiyələr|Sol</translation>
    </message>
    <message>
        <source>Поля|Праве</source>
        <translation>Haşiyələr|Sağ</translation>
    </message>
    <message>
        <source>Шрифт|Назва</source>
        <translation>Şrift|Ad</translation>
    </message>
    <message>
        <source>Шрифт|Розмір</source>
        <translation>Şrift|Ölçü</translation>
    </message>
    <message>
        <source>Не вдалось вилучити таблицю %1!<byte value="xd"/>
%2</source>
        <translation>%1 cədvəlini silmək mümkün olmadı!<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Перестворити таблицю?</source>
        <translation>Cədvəl yenidən yaradılsın?</translation>
    </message>
    <message>
        <source>Не вдалось перестворити таблицю!<byte value="xd"/>
Можливо вона відкрита у режимі перегляд та редагування.<byte value="xd"/>
Для перестворення таблиці, скористайтися режимом Створення, очистка та видалення таблиць, в меню Сервіс.<byte value="xd"/>
Або ще раз зберегти даний запис при закритому режимі перегляд та редагуваня.</source>
        <translation>Cədvəli yenidən yaratmaq mümkün olmadı!<byte value="xd"/>
Ola bilsin ki, o, baxış və redaktə rejimində açıqdır.<byte value="xd"/>
Cədvəli yenidən yaratmaq üçün «Xidmət» menyusunda «Cədvəllərin yaradılması, təmizlənməsi və silinməsi» rejimindən istifadə edin.<byte value="xd"/>
Və ya baxış və redaktə rejimi bağlı olanda bu yazını yenidən yadda saxlayın.</translation>
    </message>
    <message>
        <source>У таблиці присутні дані!<byte value="xd"/>
Разом з цим записом буде вилучено відповідні дані з бази!<byte value="xd"/>
Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Cədvəldə verilənlər var!<byte value="xd"/>
Bu yazı ilə birlikdə bazadan müvafiq verilənlər də silinəcək!<byte value="xd"/>
Bu yazını həqiqətən silmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Оберіть тип контролю!</source>
        <translation>Nəzarətin növünü seçin!</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Heç bir cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Не вибрано жодного ЛПЗ</source>
        <translation>Heç bir tibb müəssisəsi seçilməyib</translation>
    </message>
    <message>
        <source>Для форми &quot;%1&quot; не обрано жодного розрізу!</source>
        <translation>&quot;%1&quot; forması üçün heç bir kəsik seçilməyib!</translation>
    </message>
    <message>
        <source>Скасовано користувачем</source>
        <translation>İstifadəçi tərəfindən ləğv edildi</translation>
    </message>
    <message>
        <source>Тривалість: </source>
        <translation>Müddət: </translation>
    </message>
    <message>
        <source>Число завелике для цієї графи: %1</source>
        <translation>Ədəd bu qrafa üçün həddən artıq böyükdür: %1</translation>
    </message>
    <message>
        <source>Графа %1 відсутня в таблиці.</source>
        <translation>%1 qrafası cədvəldə yoxdur.</translation>
    </message>
    <message>
        <source>Роз. код</source>
        <translation>Kəs. kodu</translation>
    </message>
    <message>
        <source>Незбережені зміни таблиці скасовано.</source>
        <translation>Cədvəlin yadda saxlanmamış dəyişiklikləri ləğv edildi.</translation>
    </message>
    <message>
        <source>Число завелике для цієї графи.</source>
        <translation>Ədəd bu qrafa üçün həddən artıq böyükdür.</translation>
    </message>
    <message>
        <source>Цей рядок зараз змінює інший користувач.</source>
        <translation>Bu sətri hazırda başqa istifadəçi dəyişir.</translation>
    </message>
    <message>
        <source>Інший користувач щойно заповнив ті самі рядки.</source>
        <translation>Başqa istifadəçi elə indi həmin sətirləri doldurdu.</translation>
    </message>
    <message>
        <source>Число в рядку %1, графі %2 не збережено; інші незбережені зміни залишилися.</source>
        <translation>%1 sətrində, %2 qrafasındakı ədəd yadda saxlanmadı; digər yadda saxlanmamış dəyişikliklər qaldı.</translation>
    </message>
    <message>
        <source>Вибрати...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>Помилка при створенні контексту OpenGL!</source>
        <translation>OpenGL kontekstini yaradarkən xəta!</translation>
    </message>
    <message>
        <source>Таблиця, що %1:</source>
        <translation>%1 cədvəl:</translation>
    </message>
    <message>
        <source>Рядок, що %1:</source>
        <translation>%1 sətir:</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; вже містить записи, ключові реквізити яких,
співпадають з даними, що %3!</source>
        <translation>%1 &quot;%2&quot; artıq açar rekvizitləri %3 verilənlərlə üst-üstə düşən
yazılar ehtiva edir!</translation>
    </message>
    <message>
        <source>Замінити існуючі записи даними, що %1?</source>
        <translation>Mövcud yazılar %1 verilənlərlə əvəz edilsin?</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Fayl</translation>
    </message>
    <message>
        <source>експортується</source>
        <translation>ixrac edilən</translation>
    </message>
    <message>
        <source>експортуються</source>
        <translation>ixrac edilən</translation>
    </message>
    <message>
        <source>імпортується</source>
        <translation>idxal edilən</translation>
    </message>
    <message>
        <source>імпортуються</source>
        <translation>idxal edilən</translation>
    </message>
    <message>
        <source>Не вдається визначити шлях файла імпорту!</source>
        <translation>İdxal faylının yolunu müəyyən etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Поточна дата: %1 Поточний час: %2</source>
        <translation>Cari tarix: %1 Cari vaxt: %2</translation>
    </message>
    <message>
        <source>%1 Поточний час: %2</source>
        <translation>%1 Cari vaxt: %2</translation>
    </message>
    <message>
        <source>Поточна дата: %1 Поточній час: %2</source>
        <translation>Cari tarix: %1 Cari vaxt: %2</translation>
    </message>
    <message>
        <source>%1 Поточній час: %2</source>
        <translation>%1 Cari vaxt: %2</translation>
    </message>
    <message>
        <source>Запис протоколу в файл...</source>
        <translation>Protokol fayla yazılır...</translation>
    </message>
    <message>
        <source>Процес завершено.</source>
        <translation>Proses başa çatdı.</translation>
    </message>
    <message>
        <source>%1 (Подробиці: %2)</source>
        <translation>%1 (Təfərrüat: %2)</translation>
    </message>
    <message>
        <source>%1 КБ</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не є цілим числом</source>
        <translation>&quot;%1&quot; tam ədəd deyil</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Таблиця відсутня в DBF</source>
        <translation>Cədvəl DBF-də yoxdur</translation>
    </message>
    <message>
        <source>Таблиця відсутня в XLS</source>
        <translation>Cədvəl XLS-də yoxdur</translation>
    </message>
    <message>
        <source>Помилка при відкритті: </source>
        <translation>Açarkən xəta: </translation>
    </message>
    <message>
        <source>Не правильна структура : </source>
        <translation>Struktur düzgün deyil : </translation>
    </message>
    <message>
        <source>%1: поле %2 не є числовим</source>
        <translation>%1: %2 sahəsi ədədi deyil</translation>
    </message>
    <message>
        <source>%1: запис %2, поле %3: недопустимий код %4</source>
        <translation>%1: yazı %2, sahə %3: yolverilməz kod %4</translation>
    </message>
    <message>
        <source>%1: код %2 не вміщується в поле %3</source>
        <translation>%1: %2 kodu %3 sahəsinə sığmır</translation>
    </message>
    <message>
        <source>Таблиця: %1</source>
        <translation>Cədvəl: %1</translation>
    </message>
    <message>
        <source>Помилка: %1</source>
        <translation>Xəta: %1</translation>
    </message>
    <message>
        <source>Всі</source>
        <translation>Hamısı</translation>
    </message>
    <message>
        <source>%1: код %2 не є цілим числом</source>
        <translation>%1: %2 kodu tam ədəd deyil</translation>
    </message>
    <message>
        <source>Код відсутній в довіднику</source>
        <translation>Kod məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>Форма відсутня в довіднику</source>
        <translation>Forma məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source> - Знайдено розходжень - %1</source>
        <translation> - Tapılmış fərqlər - %1</translation>
    </message>
    <message>
        <source>Джерело</source>
        <translation>Mənbə</translation>
    </message>
    <message>
        <source>1. dbf файл</source>
        <translation>1. dbf faylı</translation>
    </message>
    <message>
        <source>2. База</source>
        <translation>2. Baza</translation>
    </message>
    <message>
        <source>Файл: %1; Рік: %2; Розріз: %3; Область: %4; Група: %5; Територія: %6; ЛПЗ: %7; Підрозділ: %8. Видалено %9 записів.</source>
        <translation>Fayl: %1; İl: %2; Kəsik: %3; Region: %4; Qrup: %5; Ərazi: %6; Tibb müəssisəsi: %7; Bölmə: %8. %9 yazı silindi.</translation>
    </message>
    <message>
        <source>Файл: %1; Рік: %2; Розріз: %3; Область: %4; Група: %5; Територія: %6; ЛПЗ: %7. Видалено %8 записів.</source>
        <translation>Fayl: %1; İl: %2; Kəsik: %3; Region: %4; Qrup: %5; Ərazi: %6; Tibb müəssisəsi: %7. %8 yazı silindi.</translation>
    </message>
    <message>
        <source>Початок видалення таблиць.</source>
        <translation>Cədvəllərin silinməsinin başlanğıcı.</translation>
    </message>
    <message>
        <source>Поточна дата: %1. Поточний час: %2</source>
        <translation>Cari tarix: %1. Cari vaxt: %2</translation>
    </message>
    <message>
        <source>Відсутні відмічені таблиці.</source>
        <translation>Qeyd olunmuş cədvəllər yoxdur.</translation>
    </message>
    <message>
        <source>Видалення таблиць виконано.</source>
        <translation>Cədvəllərin silinməsi icra edildi.</translation>
    </message>
    <message>
        <source>Не знайдено повної назви файлу у дереві форм/показників : </source>
        <translation>Formalar/göstəricilər ağacında faylın tam adı tapılmadı : </translation>
    </message>
    <message>
        <source>Помилка видалення записів з : </source>
        <translation>Yazıların silinməsi xətası : </translation>
    </message>
    <message>
        <source>Видалення таблиць скасовано.</source>
        <translation>Cədvəllərin silinməsi ləğv edildi.</translation>
    </message>
    <message>
        <source>Год: %1; Розріз: %2; Обл.: %3; Гр.: %4; Тер.: %5; ЛПЗ: %6; Подр.: %7</source>
        <translation>İl: %1; Kəsik: %2; Reg.: %3; Qr.: %4; Ər.: %5; TM: %6; Bölmə: %7</translation>
    </message>
    <message>
        <source>Імпорт відмінено!</source>
        <translation>İdxal ləğv edildi!</translation>
    </message>
    <message>
        <source>Імпорт таблиці: </source>
        <translation>Cədvəlin idxalı: </translation>
    </message>
    <message>
        <source>Помилка пошуку рядка у : </source>
        <translation>Sətrin axtarışı xətası : </translation>
    </message>
    <message>
        <source>Таблиця %1 відсутня в базі!</source>
        <translation>%1 cədvəli bazada yoxdur!</translation>
    </message>
    <message>
        <source>Структури файлу %1 та таблиці %2не співпадають!</source>
        <translation>%1 faylının və %2 cədvəlinin strukturları üst-üstə düşmür!</translation>
    </message>
    <message>
        <source>Таблиця вже містить деякі з даних!</source>
        <translation>Cədvəldə verilənlərin bir qismi artıq var!</translation>
    </message>
    <message>
        <source>У файлі: %1, знайдено рядки з однаковими ключами!</source>
        <translation>%1 faylında eyni açarlı sətirlər tapıldı!</translation>
    </message>
    <message>
        <source>Помилка при додаванні запису в : </source>
        <translation>Yazı əlavə edilərkən xəta : </translation>
    </message>
    <message>
        <source>Імпортовано з файлу %1 у таблицю %2: %3 рядків.</source>
        <translation>%1 faylından %2 cədvəlinə idxal edildi: %3 sətir.</translation>
    </message>
    <message>
        <source>Початок формування звіту імпорту таблиць.</source>
        <translation>Cədvəllərin idxalı hesabatının formalaşdırılmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Файли з яких буде імпортовано відмічені таблиці</source>
        <translation>Qeyd olunmuş cədvəllərin idxal ediləcəyi fayllar</translation>
    </message>
    <message>
        <source>У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!</source>
        <translation>İdxal üçün qeyd olunmuş cədvəllərdə məlumat kitabçalarında olmayan rekvizitlər var!</translation>
    </message>
    <message>
        <source>Помилка імпорту</source>
        <translation>İdxal xətası</translation>
    </message>
    <message>
        <source>Формування звіту виконано.</source>
        <translation>Hesabatın formalaşdırılması icra edildi.</translation>
    </message>
    <message>
        <source>Рік: %1; Розріз: %2; Область: %3; Група: %4; Територія: %5; ЛПЗ: %6; Підрозділ: %7.</source>
        <translation>İl: %1; Kəsik: %2; Region: %3; Qrup: %4; Ərazi: %5; Tibb müəssisəsi: %6; Bölmə: %7.</translation>
    </message>
    <message>
        <source>Рік: %1; Розріз: %2; Область: %3; Група: %4; Територія: %5; ЛПЗ: %6.</source>
        <translation>İl: %1; Kəsik: %2; Region: %3; Qrup: %4; Ərazi: %5; Tibb müəssisəsi: %6.</translation>
    </message>
    <message>
        <source>Звіт з перекодування реквізитів в dbf файлах.</source>
        <translation>dbf fayllarında rekvizitlərin yenidən kodlaşdırılması üzrə hesabat.</translation>
    </message>
    <message>
        <source>Дата: %1 Час: %2</source>
        <translation>Tarix: %1 Vaxt: %2</translation>
    </message>
    <message>
        <source>Не знайдено розріз!</source>
        <translation>Kəsik tapılmadı!</translation>
    </message>
    <message>
        <source>Перекодування файлу %1 - пропущено.</source>
        <translation>%1 faylının yenidən kodlaşdırılması ötürüldü.</translation>
    </message>
    <message>
        <source>Процедуру перекодування - відмінено.</source>
        <translation>Yenidən kodlaşdırma proseduru ləğv edildi.</translation>
    </message>
    <message>
        <source>Помилка при роботі з ДБФ файлом!</source>
        <translation>DBF faylı ilə işləyərkən xəta!</translation>
    </message>
    <message>
        <source>Файл %1 залишено без змін.</source>
        <translation>%1 faylı dəyişdirilmədən saxlanıldı.</translation>
    </message>
    <message>
        <source>У файлі %1 перекодовано записів: %2</source>
        <translation>%1 faylında yenidən kodlaşdırılmış yazılar: %2</translation>
    </message>
    <message>
        <source>Формування звіту виконано. Час: %1</source>
        <translation>Hesabatın formalaşdırılması icra edildi. Vaxt: %1</translation>
    </message>
    <message>
        <source>Відсутні дані.</source>
        <translation>Verilənlər yoxdur.</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати дані таблиці!</source>
        <translation>Xəta: Cədvəlin verilənlərini əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Помилка: Виникла помилка підчас збереження даних в файл!</source>
        <translation>Xəta: Verilənlər fayla yazılarkən xəta baş verdi!</translation>
    </message>
    <message>
        <source>Експорт пропущено.</source>
        <translation>İxrac ötürüldü.</translation>
    </message>
    <message>
        <source>Експортовано з помилками.</source>
        <translation>Xətalarla ixrac edildi.</translation>
    </message>
    <message>
        <source>Експортовано.</source>
        <translation>İxrac edildi.</translation>
    </message>
    <message>
        <source>Помилка: рядок %1 - код рядка не є цілим числом, рядок не експортовано.</source>
        <translation>Xəta: sətir %1 - sətir kodu tam ədəd deyil, sətir ixrac edilmədi.</translation>
    </message>
    <message>
        <source>Помилка: рядок %1, стовп. %2 - число перевищує максимальне для таблиці значення.</source>
        <translation>Xəta: sətir %1, süt. %2 - ədəd cədvəl üçün maksimal qiyməti aşır.</translation>
    </message>
    <message>
        <source>Таблиця &quot;%1&quot;, що імпортується, містить дублікати рядків!</source>
        <translation>İdxal edilən &quot;%1&quot; cədvəlində təkrarlanan sətirlər var!</translation>
    </message>
    <message>
        <source>&quot;Так&quot; - видалити дублікати рядків і продовжити імпорт.
&quot;Пропустити&quot; - пропустити імпорт даної таблиці.</source>
        <translation>&quot;Bəli&quot; - təkrarlanan sətirləri sil və idxala davam et.
&quot;Ötür&quot; - bu cədvəlin idxalını ötür.</translation>
    </message>
    <message>
        <source>Видалити дублікати рядків?</source>
        <translation>Təkrarlanan sətirlər silinsin?</translation>
    </message>
    <message>
        <source>Імпорт таблиці не виконаний. Не вдається перевірити унікальність ключових реквізитів існуючих даних!</source>
        <translation>Cədvəlin idxalı icra edilmədi. Mövcud verilənlərin açar rekvizitlərinin unikallığını yoxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Помилка: рядок %1 - код рядка не є цілим числом, рядок не імпортовано.</source>
        <translation>Xəta: sətir %1 - sətir kodu tam ədəd deyil, sətir idxal edilmədi.</translation>
    </message>
    <message>
        <source>Таблиця, що імпортується, містить пусті значення ключових реквізитів!</source>
        <translation>İdxal edilən cədvəldə açar rekvizitlərin boş qiymətləri var!</translation>
    </message>
    <message>
        <source>Реквізити збережуться як 0 (нуль).</source>
        <translation>Rekvizitlər 0 (sıfır) kimi saxlanılacaq.</translation>
    </message>
    <message>
        <source>Таблиця, що імпортується, містить дублікати рядків!</source>
        <translation>İdxal edilən cədvəldə təkrarlanan sətirlər var!</translation>
    </message>
    <message>
        <source>Імпорт пропущено.</source>
        <translation>İdxal ötürüldü.</translation>
    </message>
    <message>
        <source>Не вдається зберегти додані в результаті імпорту дані!</source>
        <translation>İdxal nəticəsində əlavə edilmiş verilənləri yadda saxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається замінити (видалити) існуючі дані!</source>
        <translation>Mövcud verilənləri əvəz etmək (silmək) mümkün deyil!</translation>
    </message>
    <message>
        <source>Імпортовано.</source>
        <translation>İdxal edildi.</translation>
    </message>
    <message>
        <source>Помилка: рядок %1 не імпортовано!</source>
        <translation>Xəta: sətir %1 idxal edilmədi!</translation>
    </message>
    <message>
        <source>Не імпортовано, наявні дані залишено без змін.</source>
        <translation>İdxal edilmədi, mövcud verilənlər dəyişdirilmədən saxlanıldı.</translation>
    </message>
    <message>
        <source>Рік: %1 Розріз: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПЗ: %6 Підрозділ: %7 </source>
        <translation>İl: %1 Kəsik: %2 Reg.: %3 Qr.: %4 Ər.: %5 TM: %6 Bölmə: %7 </translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Початок формування звіту контролю наявності форм.</source>
        <translation>Formaların mövcudluğuna nəzarət hesabatının formalaşdırılmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Друк таблиці контролю наявності форм в файл...</source>
        <translation>Formaların mövcudluğuna nəzarət cədvəlinin fayla çapı...</translation>
    </message>
    <message>
        <source>Протокол наявності форм </source>
        <translation>Formaların mövcudluğu protokolu </translation>
    </message>
    <message>
        <source>Початок формування звіту контролю наявності таблиць.</source>
        <translation>Cədvəllərin mövcudluğuna nəzarət hesabatının formalaşdırılmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Друк таблиці контролю наявності таблиць в файл...</source>
        <translation>Cədvəllərin mövcudluğuna nəzarət cədvəlinin fayla çapı...</translation>
    </message>
    <message>
        <source>Назва області</source>
        <translation>Regionun adı</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Qrupun adı</translation>
    </message>
    <message>
        <source>Назва території</source>
        <translation>Ərazinin adı</translation>
    </message>
    <message>
        <source>Назва ЛПЗ</source>
        <translation>Tibb müəssisəsinin adı</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Bölmənin adı</translation>
    </message>
    <message>
        <source>Протокол наявності таблиць </source>
        <translation>Cədvəllərin mövcudluğu protokolu </translation>
    </message>
    <message>
        <source>Початок формування звіту відсутності інформації.</source>
        <translation>Məlumatın olmaması hesabatının formalaşdırılmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Друк таблиці відсутності інформації в файл...</source>
        <translation>Məlumatın olmaması cədvəlinin fayla çapı...</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Протокол відсутності інформації </source>
        <translation>Məlumatın olmaması protokolu </translation>
    </message>
    <message>
        <source>Помилка: Не вдається відкрити файл!</source>
        <translation>Xəta: Faylı açmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати інформацію про структуру таблиці! (Подробиці :%1)</source>
        <translation>Xəta: Cədvəlin strukturu haqqında məlumat əldə etmək mümkün deyil! (Təfərrüat :%1)</translation>
    </message>
    <message>
        <source>Не співпадає кількість стовбців існуючої таблиці (%1) та таблиці, що імпортується (%2) !</source>
        <translation>Mövcud cədvəlin (%1) və idxal edilən cədvəlin (%2) sütunlarının sayı üst-üstə düşmür !</translation>
    </message>
    <message>
        <source>Не співпадає кількість стовбців існуючої таблиці (%1) та таблиці, що імпортується (%2)!</source>
        <translation>Mövcud cədvəlin (%1) və idxal edilən cədvəlin (%2) sütunlarının sayı üst-üstə düşmür!</translation>
    </message>
    <message>
        <source>Не співпадають стовбці існуючої таблиці та таблиці, що імпортується!</source>
        <translation>Mövcud cədvəlin və idxal edilən cədvəlin sütunları üst-üstə düşmür!</translation>
    </message>
    <message>
        <source>Не вдається перевірити відповідність довжини граф існуючої таблиці та таблиці, що імпортується!</source>
        <translation>Mövcud cədvəlin və idxal edilən cədvəlin qrafa uzunluqlarının uyğunluğunu yoxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Довжина графи (%1) існуючої таблиці менше довжини графи (%2) таблиці, що імпортується!</source>
        <translation>Mövcud cədvəlin qrafa uzunluğu (%1) idxal edilən cədvəlin qrafa uzunluğundan (%2) azdır!</translation>
    </message>
    <message>
        <source>Область: %1; Группа: %2; Територія: %3; ЛПЗ: %4; Підрозділ: %5; Розріз: %6</source>
        <translation>Region: %1; Qrup: %2; Ərazi: %3; Tibb müəssisəsi: %4; Bölmə: %5; Kəsik: %6</translation>
    </message>
    <message>
        <source>Неможливо провести порівняння.
Файл має атрибути - тільки для читання!
Файл: %1
Можливо він знаходится на CD або DVD диску.</source>
        <translation>Müqayisə aparmaq mümkün deyil.
Faylın atributu - yalnız oxumaq üçün!
Fayl: %1
Ola bilsin ki, o, CD və ya DVD diskdədir.</translation>
    </message>
    <message>
        <source>Файл має атрибути - тільки для читання!</source>
        <translation>Faylın atributu - yalnız oxumaq üçün!</translation>
    </message>
    <message>
        <source>Записи відсутні в DBF файлі</source>
        <translation>Yazılar DBF faylında yoxdur</translation>
    </message>
    <message>
        <source>Записи відсутні в базі</source>
        <translation>Yazılar bazada yoxdur</translation>
    </message>
    <message>
        <source>Записи з відмінностями</source>
        <translation>Fərqli yazılar</translation>
    </message>
    <message>
        <source>Відсутній DBF файл:</source>
        <translation>DBF faylı yoxdur:</translation>
    </message>
    <message>
        <source>В базі відсутня таблиця:</source>
        <translation>Bazada cədvəl yoxdur:</translation>
    </message>
    <message>
        <source>Порівняння таблиць скасовано.</source>
        <translation>Cədvəllərin müqayisəsi ləğv edildi.</translation>
    </message>
    <message>
        <source>Розходження:</source>
        <translation>Fərqlər:</translation>
    </message>
    <message>
        <source>Порівняння таблиці... </source>
        <translation>Cədvəl müqayisə edilir... </translation>
    </message>
    <message>
        <source>Ошибка при открытии таблицы в базе</source>
        <translation>Bazadakı cədvəli açarkən xəta</translation>
    </message>
    <message>
        <source>Дані відсутні!</source>
        <translation>Verilənlər yoxdur!</translation>
    </message>
    <message>
        <source>Порівння таблиць закінчене.</source>
        <translation>Cədvəllərin müqayisəsi başa çatdı.</translation>
    </message>
    <message>
        <source>Всього знайдено розходжень - %1</source>
        <translation>Cəmi tapılmış fərqlər - %1</translation>
    </message>
    <message>
        <source>Розходжень не знайдено</source>
        <translation>Fərq tapılmadı</translation>
    </message>
    <message>
        <source>Не вдалося порівняти таблиць: %1</source>
        <translation>Cədvəlləri müqayisə etmək mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Початок порівняння таблиць</source>
        <translation>Cədvəllərin müqayisəsinin başlanğıcı</translation>
    </message>
    <message>
        <source>Порівняння таблиць виконане.</source>
        <translation>Cədvəllərin müqayisəsi icra edildi.</translation>
    </message>
    <message>
        <source>Відсутня таблиця, що експортується!</source>
        <translation>İxrac edilən cədvəl yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці, що експортується!</source>
        <translation>İxrac edilən cədvəldə verilənlər yoxdur!</translation>
    </message>
    <message>
        <source>Помилка: Не вдається підготувати запит!</source>
        <translation>Xəta: Sorğunu hazırlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати наявні реквізити таблиці!</source>
        <translation>Xəta: Cədvəlin mövcud rekvizitlərini əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці по заданим реквізитам!</source>
        <translation>Cədvəldə verilmiş rekvizitlər üzrə verilənlər yoxdur!</translation>
    </message>
    <message>
        <source>Експорт таблиці...</source>
        <translation>Cədvəl ixrac edilir...</translation>
    </message>
    <message>
        <source>Помилка: Виникла помилка підчас збереження даних в файл! Таблицю не експортовано.</source>
        <translation>Xəta: Verilənlər fayla yazılarkən xəta baş verdi! Cədvəl ixrac edilmədi.</translation>
    </message>
    <message>
        <source>Помилка: Не вдається створити файл &quot;%1&quot;.</source>
        <translation>Xəta: &quot;%1&quot; faylını yaratmaq mümkün deyil.</translation>
    </message>
    <message>
        <source>Формат файлу (DBF-файл), у який експортуються дані, несумісний з версією 2.0.0!
Необхідно: або видалити усі застарілі DBF-файли з папки експорту, або увімкнути режим експорту – «Перезаписувати файл».</source>
        <translation>Verilənlərin ixrac edildiyi faylın formatı (DBF faylı) 2.0.0 versiyası ilə uyğun deyil!
Ya ixrac qovluğundan bütün köhnəlmiş DBF fayllarını silmək, ya da ixrac rejimini – «Faylın üzərinə yaz» – yandırmaq lazımdır.</translation>
    </message>
    <message>
        <source>Помилка: Структура файлу &quot;%1&quot; не відповідає таблиці! Файл не змінено.</source>
        <translation>Xəta: &quot;%1&quot; faylının strukturu cədvələ uyğun gəlmir! Fayl dəyişdirilmədi.</translation>
    </message>
    <message>
        <source>Експорт таблиці не виконаний. Не вдається перевірити унікальність ключових реквізитів даних, що додаються!</source>
        <translation>Cədvəlin ixracı icra edilmədi. Əlavə edilən verilənlərin açar rekvizitlərinin unikallığını yoxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Початок експорту таблиць.</source>
        <translation>Cədvəllərin ixracının başlanğıcı.</translation>
    </message>
    <message>
        <source>Експорт таблиць виконано.</source>
        <translation>Cədvəllərin ixracı icra edildi.</translation>
    </message>
    <message>
        <source>Експорт таблиць скасовано.</source>
        <translation>Cədvəllərin ixracı ləğv edildi.</translation>
    </message>
    <message>
        <source>Під час експорту виникли помилки!
Деякі дані в таблицях перевищують максимально допустимі для цих таблиць значення.
Такі дані в експортованих таблицях було замінено нулями.
Деталі в протоколі.</source>
        <translation>İxrac zamanı xətalar baş verdi!
Cədvəllərdəki bəzi verilənlər bu cədvəllər üçün yol verilən maksimal qiymətləri aşır.
İxrac edilmiş cədvəllərdə belə verilənlər sıfırlarla əvəz edildi.
Təfərrüat protokoldadır.</translation>
    </message>
    <message>
        <source>Відсутня таблиця, що імпортується!</source>
        <translation>İdxal edilən cədvəl yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці!</source>
        <translation>Cədvəldə verilənlər yoxdur!</translation>
    </message>
    <message>
        <source>Імпорт таблиці...</source>
        <translation>Cədvəl idxal edilir...</translation>
    </message>
    <message>
        <source>Видалення таблиці...</source>
        <translation>Cədvəl silinir...</translation>
    </message>
    <message>
        <source>Не вдається видалити таблицю!</source>
        <translation>Cədvəli silmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Таблиця містить дані.</source>
        <translation>Cədvəldə verilənlər var.</translation>
    </message>
    <message>
        <source>Створення нової таблиці...</source>
        <translation>Yeni cədvəl yaradılır...</translation>
    </message>
    <message>
        <source>Не вдається створити таблицю!</source>
        <translation>Cədvəli yaratmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається виконати індексацію таблиці!</source>
        <translation>Cədvəlin indeksləşdirilməsini icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається виконати операцію підготування імпорту!</source>
        <translation>İdxalın hazırlanması əməliyyatını icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Початок імпорту таблиць.</source>
        <translation>Cədvəllərin idxalının başlanğıcı.</translation>
    </message>
    <message>
        <source>Не імпортовано груп даних: %1. Їх наявні дані залишено без змін.</source>
        <translation>İdxal edilməmiş verilənlər qrupları: %1. Onların mövcud verilənləri dəyişdirilmədən saxlanıldı.</translation>
    </message>
    <message>
        <source>Імпорт таблиць виконано.</source>
        <translation>Cədvəllərin idxalı icra edildi.</translation>
    </message>
    <message>
        <source>Імпорт таблиць скасовано.</source>
        <translation>Cədvəllərin idxalı ləğv edildi.</translation>
    </message>
    <message>
        <source>Виникла помилка під час формування дерева форм, таблиць!</source>
        <translation>Formalar, cədvəllər ağacı formalaşdırılarkən xəta baş verdi!</translation>
    </message>
    <message>
        <source>По даній команді, наявні реквізити експортованих таблиць, будуть замінені на наступні:</source>
        <translation>Bu əmrlə ixrac edilmiş cədvəllərin mövcud rekvizitləri aşağıdakılarla əvəz ediləcək:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Qrup:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Ərazi:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>Tibb müəssisəsi:</translation>
    </message>
    <message>
        <source>Файл:
%1
відсутній!
Експорт пройде без перекодування. Продовжити?</source>
        <translation>Fayl:
%1
yoxdur!
İxrac yenidən kodlaşdırmasız aparılacaq. Davam edilsin?</translation>
    </message>
    <message>
        <source>У файлі з налаштуваннями перекодування (ReCodeLPZ.txt) містяться помилкові рядки:</source>
        <translation>Yenidən kodlaşdırma tənzimləmələri faylında (ReCodeLPZ.txt) səhv sətirlər var:</translation>
    </message>
    <message>
        <source>Довідник алгоритмів розрахунку показників</source>
        <translation>Göstəricilərin hesablanma alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Помилка при видаленні індексу: %1</source>
        <translation>İndeks silinərkən xəta: %1</translation>
    </message>
    <message>
        <source>Помилка при видаленні таблиці: %1</source>
        <translation>Cədvəl silinərkən xəta: %1</translation>
    </message>
    <message>
        <source>Перекодовано таблицю: %1 у %2</source>
        <translation>Cədvəl yenidən kodlaşdırıldı: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Помилка при заповненні таблиці: %1</source>
        <translation>Cədvəl doldurularkən xəta: %1</translation>
    </message>
    <message>
        <source>Довідник %1 по полю %2 видалено записів - %3</source>
        <translation>%1 məlumat kitabçası, %2 sahəsi üzrə silinmiş yazılar - %3</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту: %1</source>
        <translation>Sorğu icra edilərkən xəta: %1</translation>
    </message>
    <message>
        <source>Протокол видалення форми %1.</source>
        <translation>%1 formasının silinməsi protokolu.</translation>
    </message>
    <message>
        <source>Видалено таблицю: %1</source>
        <translation>Cədvəl silindi: %1</translation>
    </message>
    <message>
        <source>Довідник %1 всьго записів видалено: %2</source>
        <translation>%1 məlumat kitabçası, cəmi silinmiş yazılar: %2</translation>
    </message>
    <message>
        <source>Всього видалено записів: %1</source>
        <translation>Cəmi silinmiş yazılar: %1</translation>
    </message>
    <message>
        <source>Видалення %1 закінчене.</source>
        <translation>%1 silinməsi başa çatdı.</translation>
    </message>
    <message>
        <source>Не вірний формат старого коду!</source>
        <translation>Köhnə kodun formatı yanlışdır!</translation>
    </message>
    <message>
        <source>Не вірний формат нового коду!</source>
        <translation>Yeni kodun formatı yanlışdır!</translation>
    </message>
    <message>
        <source>Форма з таким кодом вже існує!</source>
        <translation>Bu kodlu forma artıq mövcuddur!</translation>
    </message>
    <message>
        <source>Таблиця з таким кодом вже існує!</source>
        <translation>Bu kodlu cədvəl artıq mövcuddur!</translation>
    </message>
    <message>
        <source>Протокол перекодування коду %1 у %2.</source>
        <translation>%1 kodunun %2 koduna yenidən kodlaşdırılması protokolu.</translation>
    </message>
    <message>
        <source>Перекодування %1 у %2 закінчене.</source>
        <translation>%1 -&gt; %2 yenidən kodlaşdırması başa çatdı.</translation>
    </message>
    <message>
        <source>Перекодування %1 у %2 скасовано. Довідники та таблиці залишено без змін.</source>
        <translation>%1 -&gt; %2 yenidən kodlaşdırması ləğv edildi. Məlumat kitabçaları və cədvəllər dəyişdirilmədən saxlanıldı.</translation>
    </message>
    <message>
        <source>Всього перекодовано полів: %1</source>
        <translation>Cəmi yenidən kodlaşdırılmış sahələr: %1</translation>
    </message>
    <message>
        <source>Довідник %1 по полю %2 перекодовано записів - %3</source>
        <translation>%1 məlumat kitabçası, %2 sahəsi üzrə yenidən kodlaşdırılmış yazılar - %3</translation>
    </message>
    <message>
        <source>Помилка при перекодуванні поля %1 у таблиці %2.</source>
        <translation>%2 cədvəlində %1 sahəsi yenidən kodlaşdırılarkən xəta.</translation>
    </message>
    <message>
        <source>Довідник %1 всьго полів перекодовано: %2</source>
        <translation>%1 məlumat kitabçası, cəmi yenidən kodlaşdırılmış sahələr: %2</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту до таблиці %1</source>
        <translation>%1 cədvəlinə sorğu icra edilərkən xəta</translation>
    </message>
    <message>
        <source>У довіднику: %1. %2</source>
        <translation>Məlumat kitabçasında: %1. %2</translation>
    </message>
    <message>
        <source>Виборка закінчена.</source>
        <translation>Seçmə başa çatdı.</translation>
    </message>
    <message>
        <source>Протокол виборки записів для перекодування форми %1.</source>
        <translation>%1 formasının yenidən kodlaşdırılması üçün yazıların seçməsi protokolu.</translation>
    </message>
    <message>
        <source>Записи, що буде перекодовано</source>
        <translation>Yenidən kodlaşdırılacaq yazılar</translation>
    </message>
    <message>
        <source>Черворний колір - основні рядки.</source>
        <translation>Qırmızı rəng - əsas sətirlər.</translation>
    </message>
    <message>
        <source>Зелений колір - другорядні рядки.</source>
        <translation>Yaşıl rəng - ikinci dərəcəli sətirlər.</translation>
    </message>
    <message>
        <source>Записів для перекодування: %1</source>
        <translation>Yenidən kodlaşdırma üçün yazılar: %1</translation>
    </message>
    <message>
        <source>Всього записів для перкодування: %1</source>
        <translation>Yenidən kodlaşdırma üçün cəmi yazılar: %1</translation>
    </message>
    <message>
        <source>Протокол виборки записів для видалення форм.</source>
        <translation>Formaların silinməsi üçün yazıların seçməsi protokolu.</translation>
    </message>
    <message>
        <source>Записів для видалення: %1</source>
        <translation>Silinmə üçün yazılar: %1</translation>
    </message>
    <message>
        <source>Виборки записів для видалення форми %1</source>
        <translation>%1 formasının silinməsi üçün yazıların seçməsi</translation>
    </message>
    <message>
        <source>Форма %1</source>
        <translation>Forma %1</translation>
    </message>
    <message>
        <source>Всього записів для видалення: %1</source>
        <translation>Silinmə üçün cəmi yazılar: %1</translation>
    </message>
    <message>
        <source>Помилка при відкритті таблиці!</source>
        <translation>Cədvəli açarkən xəta!</translation>
    </message>
    <message>
        <source>Порівнюються таблиці!</source>
        <translation>Cədvəllər müqayisə edilir!</translation>
    </message>
    <message>
        <source>Строки з таблиці %1 які відсутні у файлі %1</source>
        <translation>%1 cədvəlinin %1 faylında olmayan sətirləri</translation>
    </message>
    <message>
        <source>Записи відсутні в DBF файлі: %1</source>
        <translation>DBF faylında olmayan yazılar: %1</translation>
    </message>
    <message>
        <source>Строки з файлу %1 які відсутні у таблиці %1</source>
        <translation>%1 faylının %1 cədvəlində olmayan sətirləri</translation>
    </message>
    <message>
        <source>Записи відсутні в базі: %1</source>
        <translation>Bazada olmayan yazılar: %1</translation>
    </message>
    <message>
        <source>Кількість відсутніх записів: %1</source>
        <translation>Olmayan yazıların sayı: %1</translation>
    </message>
    <message>
        <source>Строки з файлу %1 та таблиці %1, що відрізняются</source>
        <translation>%1 faylının və %1 cədvəlinin fərqlənən sətirləri</translation>
    </message>
    <message>
        <source>1. нове</source>
        <translation>1. yeni</translation>
    </message>
    <message>
        <source>2. старе</source>
        <translation>2. köhnə</translation>
    </message>
    <message>
        <source>Записи, що відрізняються: %1</source>
        <translation>Fərqlənən yazılar: %1</translation>
    </message>
    <message>
        <source>Кількість записів, що відрізняються: %1</source>
        <translation>Fərqlənən yazıların sayı: %1</translation>
    </message>
    <message>
        <source>Невірно заданий шлях експорту довідників!</source>
        <translation>Məlumat kitabçalarının ixrac yolu yanlış verilib!</translation>
    </message>
    <message>
        <source>Скасовано.</source>
        <translation>Ləğv edildi.</translation>
    </message>
    <message>
        <source>Не вдається отримати дані таблиці!</source>
        <translation>Cədvəlin verilənlərini əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Виникла помилка підчас збереження даних в файл!</source>
        <translation>Verilənlər fayla yazılarkən xəta baş verdi!</translation>
    </message>
    <message>
        <source>Експортовано записів: %1</source>
        <translation>İxrac edilmiş yazılar: %1</translation>
    </message>
    <message>
        <source>Не вдається підготувати створення файла експорту &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; ixrac faylının yaradılmasını hazırlamaq mümkün deyil.</translation>
    </message>
    <message>
        <source>Не вдається створити файл &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; faylını yaratmaq mümkün deyil.</translation>
    </message>
    <message>
        <source>Не вірний набір стовпців ключових реквізитів таблиці, що імпортується!</source>
        <translation>İdxal edilən cədvəlin açar rekvizitləri sütunlarının yığımı yanlışdır!</translation>
    </message>
    <message>
        <source>Не вдається застосувати умови фільтрації!</source>
        <translation>Süzgəc şərtlərini tətbiq etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>опису довідника немає</source>
        <translation>məlumat kitabçasının təsviri yoxdur</translation>
    </message>
    <message>
        <source>Помилка: Не вдається отримати інформацію про структуру таблиці!</source>
        <translation>Xəta: Cədvəlin strukturu haqqında məlumat əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Відсутні сумісні стовпці!</source>
        <translation>Uyğun sütunlar yoxdur!</translation>
    </message>
    <message>
        <source>Сумісні стовпці не вірні: відсутні стовпці ключових реквізитів!</source>
        <translation>Uyğun sütunlar yanlışdır: açar rekvizitlərin sütunları yoxdur!</translation>
    </message>
    <message>
        <source>Виникла помилка видалення опису форм в довіднику!</source>
        <translation>Məlumat kitabçasında formaların təsvirinin silinməsi xətası baş verdi!</translation>
    </message>
    <message>
        <source>Не вдається замінити існуючі дані таблиці!</source>
        <translation>Cədvəlin mövcud verilənlərini əvəz etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Імпорт таблиці не виконаний. Не вдається підготувати збереження даних!</source>
        <translation>Cədvəlin idxalı icra edilmədi. Verilənlərin yadda saxlanmasını hazırlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Імпортовано з помилками.</source>
        <translation>Xətalarla idxal edildi.</translation>
    </message>
    <message>
        <source>Не вдається перевірити унікальність запису, що імпортується! (Можливо довжина поля, що імпортується перевищує довжину поля в базі) %1</source>
        <translation>İdxal edilən yazının unikallığını yoxlamaq mümkün deyil! (Ola bilsin ki, idxal edilən sahənin uzunluğu bazadakı sahənin uzunluğunu aşır) %1</translation>
    </message>
    <message>
        <source>Не вдається імпортувати запис %1!</source>
        <translation>%1 yazısını idxal etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається перевірити наявність таблиці в базі даних!</source>
        <translation>Cədvəlin verilənlər bazasında olub-olmadığını yoxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається визначити стовбці таблиці!</source>
        <translation>Cədvəlin sütunlarını müəyyən etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Відсутні ключьові поля в таблиці!</source>
        <translation>Cədvəldə açar sahələr yoxdur!</translation>
    </message>
    <message>
        <source>В результаті оновлення дані в довідниках буде повністю або частково змінено.
<byte value="xd"/>Список довідників, що оновлюються:</source>
        <translation>Yeniləmə nəticəsində məlumat kitabçalarındakı verilənlər tamamilə və ya qismən dəyişdiriləcək.
<byte value="xd"/>Yenilənən məlumat kitabçalarının siyahısı:</translation>
    </message>
    <message>
        <source>Перед оновленям наявні дані у довідниках будуть видалені.</source>
        <translation>Yeniləmədən əvvəl məlumat kitabçalarındakı mövcud verilənlər silinəcək.</translation>
    </message>
    <message>
        <source>Перед оновленням буде видалено дані по таким формам: </source>
        <translation>Yeniləmədən əvvəl bu formalar üzrə verilənlər silinəcək: </translation>
    </message>
    <message>
        <source>При оновлені нові записи будуть додані до наявного вмісту довідників.</source>
        <translation>Yeniləmə zamanı yeni yazılar məlumat kitabçalarının mövcud məzmununa əlavə ediləcək.</translation>
    </message>
    <message>
        <source>При збігу записів буде виводитись запит користувачеві.</source>
        <translation>Yazılar üst-üstə düşəndə istifadəçiyə sorğu veriləcək.</translation>
    </message>
    <message>
        <source>При збігу записів у довідниках будуть записані нові записи.</source>
        <translation>Yazılar üst-üstə düşəndə məlumat kitabçalarına yeni yazılar yazılacaq.</translation>
    </message>
    <message>
        <source>При збігу записів у довідниках будуть збережені старі записи.</source>
        <translation>Yazılar üst-üstə düşəndə məlumat kitabçalarında köhnə yazılar saxlanılacaq.</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Davam edilsin?</translation>
    </message>
    <message>
        <source>Не знайдено файл: </source>
        <translation>Fayl tapılmadı: </translation>
    </message>
    <message>
        <source>Невірний параметр у : </source>
        <translation>Yanlış parametr : </translation>
    </message>
    <message>
        <source>Оновлення довідників перервано: </source>
        <translation>Məlumat kitabçalarının yenilənməsi dayandırıldı: </translation>
    </message>
    <message>
        <source>Оновлення довідників перервано.</source>
        <translation>Məlumat kitabçalarının yenilənməsi dayandırıldı.</translation>
    </message>
    <message>
        <source>Початок імпорту довідників.</source>
        <translation>Məlumat kitabçalarının idxalının başlanğıcı.</translation>
    </message>
    <message>
        <source>Імпорт довідників скасовано.</source>
        <translation>Məlumat kitabçalarının idxalı ləğv edildi.</translation>
    </message>
    <message>
        <source>Імпорт довідників виконано.</source>
        <translation>Məlumat kitabçalarının idxalı icra edildi.</translation>
    </message>
    <message>
        <source>Не вдається визначити назву рядка розшифровки шапки!</source>
        <translation>Başlığın açıqlama sətrinin adını müəyyən etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається розпізнати початкову позицію рядка розшифровки шапки!</source>
        <translation>Başlığın açıqlama sətrinin başlanğıc mövqeyini tanımaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Відсутній роздільник закінчення графи %1 рядка шапки!</source>
        <translation>Başlıq sətrinin %1 qrafasının son ayırıcısı yoxdur!</translation>
    </message>
    <message>
        <source>Відсутній роздільник початку графи %1 рядка шапки!</source>
        <translation>Başlıq sətrinin %1 qrafasının başlanğıc ayırıcısı yoxdur!</translation>
    </message>
    <message>
        <source>Не вдається визначити стовпці шапки!</source>
        <translation>Başlığın sütunlarını müəyyən etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається розпізнати початкову позицію стовпців шапки!</source>
        <translation>Başlıq sütunlarının başlanğıc mövqeyini tanımaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається розпізнати шапку таблиці!</source>
        <translation>Cədvəlin başlığını tanımaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Форми і Таблиці</source>
        <translation>Formalar və Cədvəllər</translation>
    </message>
    <message>
        <source>Довідник форм і таблиць</source>
        <translation>Formalar və cədvəllər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник ЛПЗ (Область, група, територія, ЛПЗ)</source>
        <translation>Tibb müəssisələri məlumat kitabçası (Region, qrup, ərazi, tibb müəssisəsi)</translation>
    </message>
    <message>
        <source>Довідник назв стовпців (шапок таблиць)</source>
        <translation>Sütun adları məlumat kitabçası (cədvəl başlıqları)</translation>
    </message>
    <message>
        <source> (Подробиці: Файл &quot;SHAPKA.DBT&quot; відсутній!)</source>
        <translation> (Təfərrüat: &quot;SHAPKA.DBT&quot; faylı yoxdur!)</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (Область)...</source>
        <translation>Tibb müəssisələrinin idxalı (Region)...</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (Група)...</source>
        <translation>Tibb müəssisələrinin idxalı (Qrup)...</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (Територія)...</source>
        <translation>Tibb müəssisələrinin idxalı (Ərazi)...</translation>
    </message>
    <message>
        <source>Імпорт ЛПЗ (ЛПЗ)...</source>
        <translation>Tibb müəssisələrinin idxalı (Tibb müəssisəsi)...</translation>
    </message>
    <message>
        <source>Імпорт довідника форм...</source>
        <translation>Formalar məlumat kitabçası idxal edilir...</translation>
    </message>
    <message>
        <source>Імпорт довідника таблиць...</source>
        <translation>Cədvəllər məlumat kitabçası idxal edilir...</translation>
    </message>
    <message>
        <source>Імпорт даних опису таблиць...</source>
        <translation>Cədvəllərin təsviri verilənləri idxal edilir...</translation>
    </message>
    <message>
        <source>Імпорт даних заголовків таблиць...</source>
        <translation>Cədvəl başlıqlarının verilənləri idxal edilir...</translation>
    </message>
    <message>
        <source>Не вдається імпортувати опис таблиць!</source>
        <translation>Cədvəllərin təsvirini idxal etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається імпортувати заголовки таблиць!</source>
        <translation>Cədvəl başlıqlarını idxal etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Перетворення шапок таблиць в назви стовпців...</source>
        <translation>Cədvəl başlıqları sütun adlarına çevrilir...</translation>
    </message>
    <message>
        <source>Не вдається визначити код форми для таблиці!</source>
        <translation>Cədvəl üçün formanın kodunu müəyyən etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Записів вилучено: %1</source>
        <translation>Silinmiş yazılar: %1</translation>
    </message>
    <message>
        <source>Записів для вилучення: %1</source>
        <translation>Silinəcək yazılar: %1</translation>
    </message>
    <message>
        <source>Строки з таблиці %1, які будуть вилучені.</source>
        <translation>%1 cədvəlinin silinəcək sətirləri.</translation>
    </message>
    <message>
        <source>Таблиця:</source>
        <translation>Cədvəl:</translation>
    </message>
    <message>
        <source>Не вдається обробити записи для вилучення!</source>
        <translation>Silinəcək yazıları emal etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>читання перервано</source>
        <translation>oxuma dayandırıldı</translation>
    </message>
    <message>
        <source>кодування %1 не підтримується</source>
        <translation>%1 kodlaşdırması dəstəklənmir</translation>
    </message>
    <message>
        <source>кодування %1 не відповідає вмісту файлу</source>
        <translation>%1 kodlaşdırması faylın məzmununa uyğun gəlmir</translation>
    </message>
    <message>
        <source>файл містить оголошення типу документа</source>
        <translation>faylda sənəd tipinin elanı var</translation>
    </message>
    <message>
        <source>елемент має понад %1 атрибутів</source>
        <translation>elementin %1-dən çox atributu var</translation>
    </message>
    <message>
        <source>файл не є пакетом даних</source>
        <translation>fayl verilənlər paketi deyil</translation>
    </message>
    <message>
        <source>рядок %1: %2</source>
        <translation>sətir %1: %2</translation>
    </message>
    <message>
        <source>файл описує понад %1 полів</source>
        <translation>fayl %1-dən çox sahəni təsvir edir</translation>
    </message>
    <message>
        <source>файл має понад %1 значень</source>
        <translation>faylda %1-dən çox qiymət var</translation>
    </message>
    <message>
        <source>поле %1 містить службовий символ</source>
        <translation>%1 sahəsində xidməti simvol var</translation>
    </message>
    <message>
        <source>У відмічених довідниках буде перекодовано усі поля, що містять код %1 у %2.
Також буде змінена назва таблиць..
Продовжити?</source>
        <translation>Qeyd olunmuş məlumat kitabçalarında %1 kodunu ehtiva edən bütün sahələr %2 koduna yenidən kodlaşdırılacaq.
Cədvəllərin adı da dəyişdiriləcək..
Davam edilsin?</translation>
    </message>
    <message>
        <source>Перекодування форм</source>
        <translation>Formaların yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>У базі є таблиці, яким потрібно змінити назву!
Зберегти дані в цих таблицях при перекодуванні?
Да - у таблиць, що належать до форми буде змінено назву. Дані в таблицях буде збережено.
Нет - у таблиць, що належать до форми буде змінено назву. Таблиці будуть очищені від даних.
Отмена - скасовує процедуру перекодування.</source>
        <translation>Bazada adı dəyişdirilməli olan cədvəllər var!
Yenidən kodlaşdırma zamanı bu cədvəllərdəki verilənlər saxlanılsın?
Bəli - formaya aid cədvəllərin adı dəyişdiriləcək. Cədvəllərdəki verilənlər saxlanılacaq.
Xeyr - formaya aid cədvəllərin adı dəyişdiriləcək. Cədvəllər verilənlərdən təmizlənəcək.
Ləğv et - yenidən kodlaşdırma prosedurunu ləğv edir.</translation>
    </message>
    <message>
        <source>Форма: %1. Таблиці: %2</source>
        <translation>Forma: %1. Cədvəllər: %2</translation>
    </message>
    <message>
        <source>По даній команді з бази даних будуть повністю видалені відмічені у дереві таблиці та форми,
також будуть видалені усі записи у відмічених довідниках, що відносяться до видалених таблиць.
Список відмічених таблиць:%1
Продовжити?</source>
        <translation>Bu əmrlə verilənlər bazasından ağacda qeyd olunmuş cədvəllər və formalar tamamilə silinəcək,
həmçinin qeyd olunmuş məlumat kitabçalarında silinən cədvəllərə aid bütün yazılar silinəcək.
Qeyd olunmuş cədvəllərin siyahısı:%1
Davam edilsin?</translation>
    </message>
    <message>
        <source>Видалення форм</source>
        <translation>Formaların silinməsi</translation>
    </message>
    <message>
        <source>Таблиця %1 тим часом отримала записи з новими реквізитами. Дані не змінено.</source>
        <translation>%1 cədvəli bu arada yeni rekvizitli yazılar aldı. Verilənlər dəyişdirilmədi.</translation>
    </message>
    <message>
        <source>Старі та нові реквізити однакові.</source>
        <translation>Köhnə və yeni rekvizitlər eynidir.</translation>
    </message>
    <message>
        <source>Записи таблиці %1 змінено під час перекодування.</source>
        <translation>%1 cədvəlinin yazıları yenidən kodlaşdırma zamanı dəyişdirildi.</translation>
    </message>
    <message>
        <source>Реквізити</source>
        <translation>Rekvizitlər</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Видалення</source>
        <translation>Silinmə</translation>
    </message>
    <message>
        <source>Звідки</source>
        <translation>Haradan</translation>
    </message>
    <message>
        <source>Старі</source>
        <translation>Köhnə</translation>
    </message>
    <message>
        <source>Куди</source>
        <translation>Haraya</translation>
    </message>
    <message>
        <source>Нові</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Недопустимий код таблиці</source>
        <translation>Yolverilməz cədvəl kodu</translation>
    </message>
    <message>
        <source>Старі та нові реквізити однакові</source>
        <translation>Köhnə və yeni rekvizitlər eynidir</translation>
    </message>
    <message>
        <source>Таблиця не створена</source>
        <translation>Cədvəl yaradılmayıb</translation>
    </message>
    <message>
        <source>Дані відсутні</source>
        <translation>Verilənlər yoxdur</translation>
    </message>
    <message>
        <source>Видалено записів: %1</source>
        <translation>Silinmiş yazılar: %1</translation>
    </message>
    <message>
        <source>Таблиця %1 вже містить записи з реквізитами отримувача!</source>
        <translation>%1 cədvəlində artıq alıcının rekvizitləri olan yazılar var!</translation>
    </message>
    <message>
        <source>Таблиця %1 вже містить записи з новими реквізитами!</source>
        <translation>%1 cədvəlində artıq yeni rekvizitli yazılar var!</translation>
    </message>
    <message>
        <source>Збереження скасовано користувачем</source>
        <translation>Yadda saxlama istifadəçi tərəfindən ləğv edildi</translation>
    </message>
    <message>
        <source>Скопійовано записів: %1</source>
        <translation>Surəti çıxarılmış yazılar: %1</translation>
    </message>
    <message>
        <source>Перекодовано записів: %1</source>
        <translation>Yenidən kodlaşdırılmış yazılar: %1</translation>
    </message>
    <message>
        <source>Існуючі записи замінено</source>
        <translation>Mövcud yazılar əvəz edildi</translation>
    </message>
    <message>
        <source>Дані збережено</source>
        <translation>Verilənlər yadda saxlanıldı</translation>
    </message>
    <message>
        <source>Обробка таблиці </source>
        <translation>Cədvəlin emalı </translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Nəticə</translation>
    </message>
    <message>
        <source>Таблиця вже існує</source>
        <translation>Cədvəl artıq mövcuddur</translation>
    </message>
    <message>
        <source>Таблиця відсутня в довіднику таблиць</source>
        <translation>Cədvəl cədvəllər məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>Таблицю створено</source>
        <translation>Cədvəl yaradıldı</translation>
    </message>
    <message>
        <source>Таблицю очищено, видалено записів: %1</source>
        <translation>Cədvəl təmizləndi, silinmiş yazılar: %1</translation>
    </message>
    <message>
        <source>Видалення скасовано користувачем</source>
        <translation>Silinmə istifadəçi tərəfindən ləğv edildi</translation>
    </message>
    <message>
        <source>Таблицю видалено</source>
        <translation>Cədvəl silindi</translation>
    </message>
    <message>
        <source>Таблицю перестворено</source>
        <translation>Cədvəl yenidən yaradıldı</translation>
    </message>
    <message>
        <source>Не вдається запустити LibreOffice: %1</source>
        <translation>LibreOffice-i işə salmaq mümkün deyil: %1</translation>
    </message>
    <message>
        <source>LibreOffice не відповідає.</source>
        <translation>LibreOffice cavab vermir.</translation>
    </message>
    <message>
        <source>Не вдається відкрити електронну таблицю %1</source>
        <translation>%1 elektron cədvəlini açmaq mümkün deyil</translation>
    </message>
    <message>
        <source>Не вдається відкрити документ %1</source>
        <translation>%1 sənədini açmaq mümkün deyil</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено.</source>
        <translation>Sistemdə OpenOffice.org Calc tapılmadı.</translation>
    </message>
    <message>
        <source>OpenOffice.org Writer в системі не знайдено.</source>
        <translation>Sistemdə OpenOffice.org Writer tapılmadı.</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту </source>
        <translation>Sorğu icra edilərkən xəta </translation>
    </message>
    <message>
        <source>Таблиця: %1 не належить до форми %2</source>
        <translation>Cədvəl: %1 %2 formasına aid deyil</translation>
    </message>
    <message>
        <source>Таблиця: %1 відсутня в базі</source>
        <translation>Cədvəl: %1 bazada yoxdur</translation>
    </message>
    <message>
        <source>Помилка під час виведення.</source>
        <translation>Çıxarış zamanı xəta.</translation>
    </message>
    <message>
        <source>Вивід реквізитів...</source>
        <translation>Rekvizitlər çıxarılır...</translation>
    </message>
    <message>
        <source>Вивід реквізитів закінчено.</source>
        <translation>Rekvizitlərin çıxarılması başa çatdı.</translation>
    </message>
    <message>
        <source>Обробка таблиці: </source>
        <translation>Cədvəlin emalı: </translation>
    </message>
    <message>
        <source>Структура таблиці %1 не відповідає опису в довіднику таблиць!<byte value="xd"/>
Необхідно перестворити таблицю за допомогою команди:<byte value="xd"/>
«Створення, очистка та видалення таблиць» в меню «Сервіс».</source>
        <translation>%1 cədvəlinin strukturu cədvəllər məlumat kitabçasındakı təsvirə uyğun gəlmir!<byte value="xd"/>
Cədvəli bu əmrlə yenidən yaratmaq lazımdır:<byte value="xd"/>
«Xidmət» menyusunda «Cədvəllərin yaradılması, təmizlənməsi və silinməsi».</translation>
    </message>
    <message>
        <source>Невірне значення в рядку %1, стовпці %2 таблиці %3</source>
        <translation>%3 cədvəlinin %1 sətrində, %2 sütununda yanlış qiymət</translation>
    </message>
    <message>
        <source>Закінчено вивід таблиці...</source>
        <translation>Cədvəlin çıxarılması başa çatdı...</translation>
    </message>
    <message>
        <source>Невірний формат шаблону для таблиці </source>
        <translation>Cədvəl üçün şablonun formatı yanlışdır </translation>
    </message>
    <message>
        <source>Не вдається прочитати значення рядка %1, стовпця %2</source>
        <translation>%1 sətrinin, %2 sütununun qiymətini oxumaq mümkün deyil</translation>
    </message>
    <message>
        <source>Пошук таблиці для виводу</source>
        <translation>Çıxarış üçün cədvəlin axtarışı</translation>
    </message>
    <message>
        <source>Вивід таблиці: </source>
        <translation>Cədvəlin çıxarılması: </translation>
    </message>
    <message>
        <source>Початок виводу форми: </source>
        <translation>Formanın çıxarılmasının başlanğıcı: </translation>
    </message>
    <message>
        <source>Поточна дата: </source>
        <translation>Cari tarix: </translation>
    </message>
    <message>
        <source> Поточний час: </source>
        <translation> Cari vaxt: </translation>
    </message>
    <message>
        <source>Не знайдено шаблон форми: </source>
        <translation>Formanın şablonu tapılmadı: </translation>
    </message>
    <message>
        <source>Вивід форми виконано. Поточний час: </source>
        <translation>Formanın çıxarılması icra edildi. Cari vaxt: </translation>
    </message>
    <message>
        <source>Файл %1 не є документом Word, або пошкоджений.</source>
        <translation>%1 faylı Word sənədi deyil və ya zədələnib.</translation>
    </message>
    <message>
        <source>Не вдається відкрити файл %1: %2</source>
        <translation>%1 faylını açmaq mümkün deyil: %2</translation>
    </message>
    <message>
        <source>Не вдається записати файл %1: %2</source>
        <translation>%1 faylını yazmaq mümkün deyil: %2</translation>
    </message>
    <message>
        <source>Не вдається прочитати таблицю документа</source>
        <translation>Sənədin cədvəlini oxumaq mümkün deyil</translation>
    </message>
    <message>
        <source>Не вдається показати документ</source>
        <translation>Sənədi göstərmək mümkün deyil</translation>
    </message>
    <message>
        <source>Не вдається відкрити шаблон %1</source>
        <translation>%1 şablonunu açmaq mümkün deyil</translation>
    </message>
    <message>
        <source>Невірний формат XML у %1: %2</source>
        <translation>%1 faylında XML formatı yanlışdır: %2</translation>
    </message>
    <message>
        <source>надто довгий елемент</source>
        <translation>element həddən artıq uzundur</translation>
    </message>
    <message>
        <source>надто глибока вкладеність</source>
        <translation>iç-içəlik həddən artıq dərindir</translation>
    </message>
    <message>
        <source>оголошення типу документа не дозволені</source>
        <translation>sənəd tipinin elanlarına icazə verilmir</translation>
    </message>
    <message>
        <source>Обробка рядка: </source>
        <translation>Sətrin emalı: </translation>
    </message>
    <message>
        <source>helper - помилка при встановленні ширини стовпчика Excel.</source>
        <translation>helper - Excel sütununun enini təyin edərkən xəta.</translation>
    </message>
    <message>
        <source>Відсутній в довіднику (</source>
        <translation>Məlumat kitabçasında yoxdur (</translation>
    </message>
    <message>
        <source>Дата друку: </source>
        <translation>Çap tarixi: </translation>
    </message>
    <message>
        <source>Рік: </source>
        <translation>İl: </translation>
    </message>
    <message>
        <source>Розріз: (0)</source>
        <translation>Kəsik: (0)</translation>
    </message>
    <message>
        <source>Розріз: (</source>
        <translation>Kəsik: (</translation>
    </message>
    <message>
        <source>Область: (</source>
        <translation>Region: (</translation>
    </message>
    <message>
        <source>Група: (</source>
        <translation>Qrup: (</translation>
    </message>
    <message>
        <source>Територія: (</source>
        <translation>Ərazi: (</translation>
    </message>
    <message>
        <source>ЛПЗ: (</source>
        <translation>Tibb müəssisəsi: (</translation>
    </message>
    <message>
        <source>Підрозділ: (</source>
        <translation>Bölmə: (</translation>
    </message>
    <message>
        <source>Виведення в електронну таблицю не завершено!
%1</source>
        <translation>Elektron cədvələ çıxarış başa çatmadı!
%1</translation>
    </message>
    <message>
        <source>Книга</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Невірно задано лист Excel!</source>
        <translation>Excel vərəqi yanlış verilib!</translation>
    </message>
    <message>
        <source>Неможливо назвати лист &quot;%1&quot;.</source>
        <translation>Vərəqi &quot;%1&quot; adlandırmaq mümkün deyil.</translation>
    </message>
    <message>
        <source>OpenOffice.org Calc в системі не знайдено.<byte value="xd"/>
 Бажаєте зробити єкспорть в Microsoft Excel </source>
        <translation>Sistemdə OpenOffice.org Calc tapılmadı.<byte value="xd"/>
 Microsoft Excel-ə ixrac etmək istəyirsiniz? </translation>
    </message>
    <message>
        <source>Необхідний офісний пакет (Microsoft Excel або OpenOffice.org Calc) в системі не знайдено</source>
        <translation>Sistemdə lazımi ofis paketi (Microsoft Excel və ya OpenOffice.org Calc) tapılmadı</translation>
    </message>
    <message>
        <source>Початок друку</source>
        <translation>Çapın başlanğıcı</translation>
    </message>
    <message>
        <source>Обробка рядка:</source>
        <translation>Sətrin emalı:</translation>
    </message>
    <message>
        <source>Друк не завершено</source>
        <translation>Çap başa çatmadı</translation>
    </message>
    <message>
        <source>Кінець друку</source>
        <translation>Çapın sonu</translation>
    </message>
    <message>
        <source>Index=%1</source>
        <translation>Index=%1</translation>
    </message>
    <message>
        <source>Виведення в електронну таблицю не завершено!</source>
        <translation>Elektron cədvələ çıxarış başa çatmadı!</translation>
    </message>
    <message>
        <source>Друк не можливий через невірні настройки! Зменшіть ширину стовпців з данними.</source>
        <translation>Yanlış tənzimləmələr üzündən çap mümkün deyil! Verilənli sütunların enini azaldın.</translation>
    </message>
    <message>
        <source>Скасовано через невірну конфігурацію</source>
        <translation>Yanlış konfiqurasiya üzündən ləğv edildi</translation>
    </message>
    <message>
        <source>Надруковано</source>
        <translation>Çap edildi</translation>
    </message>
    <message>
        <source>На ширину сторінки</source>
        <translation>Səhifənin eninə</translation>
    </message>
    <message>
        <source>Зменшити широку таблицю, а не ділити її на кілька сторінок</source>
        <translation>Geniş cədvəli bir neçə səhifəyə bölmək əvəzinə kiçilt</translation>
    </message>
    <message>
        <source>Параметри сторінки</source>
        <translation>Səhifə parametrləri</translation>
    </message>
    <message>
        <source>Невдається зберегти файл: 
%1</source>
        <translation>Faylı yadda saxlamaq mümkün deyil: 
%1</translation>
    </message>
    <message>
        <source>Необхідний офісний пакет (Microsoft Word або OpenOffice.org Writer) в системі не знайдено</source>
        <translation>Sistemdə lazımi ofis paketi (Microsoft Word və ya OpenOffice.org Writer) tapılmadı</translation>
    </message>
    <message>
        <source>невідома помилка</source>
        <translation>naməlum xəta</translation>
    </message>
    <message>
        <source>Не вдалося записати архів %1: %2</source>
        <translation>%1 arxivini yazmaq mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>Не вдалося розпакувати архів %1: %2</source>
        <translation>%1 arxivini açmaq mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>шлях &quot;%1&quot; виходить за межі каталогу</source>
        <translation>&quot;%1&quot; yolu kataloqun hüdudlarından kənara çıxır</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; не є звичайним файлом</source>
        <translation>&quot;%1&quot; adi fayl deyil</translation>
    </message>
    <message>
        <source>не вдалося створити каталог для %1</source>
        <translation>%1 üçün kataloq yaratmaq mümkün olmadı</translation>
    </message>
    <message>
        <source>архів порожній або пошкоджений</source>
        <translation>arxiv boşdur və ya zədələnib</translation>
    </message>
    <message>
        <source>Не вдалося прочитати файл %1: %2</source>
        <translation>%1 faylını oxumaq mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>Немає з&apos;єднання з базою даних.</source>
        <translation>Verilənlər bazası ilə əlaqə yoxdur.</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не є числом.</source>
        <translation>&quot;%1&quot; qiyməti ədəd deyil.</translation>
    </message>
    <message>
        <source>Значення %1 завелике для цілого числа.</source>
        <translation>%1 qiyməti tam ədəd üçün həddən artıq böyükdür.</translation>
    </message>
    <message>
        <source>Значення не є скінченним числом.</source>
        <translation>Qiymət sonlu ədəd deyil.</translation>
    </message>
    <message>
        <source>Текст задовгий для поля бази даних.</source>
        <translation>Mətn verilənlər bazasının sahəsi üçün həddən artıq uzundur.</translation>
    </message>
    <message>
        <source>Операцію перервано: резервний файл неповний.</source>
        <translation>Əməliyyat dayandırıldı: ehtiyat faylı natamamdır.</translation>
    </message>
    <message>
        <source>Не вдалося надрукувати: %1</source>
        <translation>Çap etmək mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Вибраних сторінок немає в документі.</source>
        <translation>Seçilmiş səhifələr sənəddə yoxdur.</translation>
    </message>
    <message>
        <source>Комірка поза межами листа: рядок %1, стовпчик %2.</source>
        <translation>Xana vərəqin hüdudlarından kənardadır: sətir %1, sütun %2.</translation>
    </message>
    <message>
        <source>Аркуш%1</source>
        <translation>Vərəq%1</translation>
    </message>
    <message>
        <source>Не вдається зберегти книгу: %1</source>
        <translation>Kitabı yadda saxlamaq mümkün deyil: %1</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Hesabat ili</translation>
    </message>
    <message>
        <source>група</source>
        <translation>qrup</translation>
    </message>
    <message>
        <source>групу</source>
        <translation>qrupu</translation>
    </message>
    <message>
        <source>територія</source>
        <translation>ərazi</translation>
    </message>
    <message>
        <source>територію</source>
        <translation>ərazini</translation>
    </message>
    <message>
        <source>Форма </source>
        <translation>Forma </translation>
    </message>
    <message>
        <source>Рік слід вводити чотирма цифрами!</source>
        <translation>İli dörd rəqəmlə daxil etmək lazımdır!</translation>
    </message>
    <message>
        <source>Невірно задано значення звітного року!</source>
        <translation>Hesabat ilinin qiyməti yanlış verilib!</translation>
    </message>
    <message>
        <source>Не вдається з&apos;єднатися з базою даних!</source>
        <translation>Verilənlər bazası ilə əlaqə yaratmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Архівування бази.</source>
        <translation>Bazanın arxivləşdirilməsi.</translation>
    </message>
    <message>
        <source>Початок бекапу.</source>
        <translation>Ehtiyat nüsxənin başlanğıcı.</translation>
    </message>
    <message>
        <source>Не вдалося повернути базу даних %1 у звичайний режим.</source>
        <translation>%1 verilənlər bazasını adi rejimə qaytarmaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Помилка при бекапі: </source>
        <translation>Ehtiyat nüsxə zamanı xəta: </translation>
    </message>
    <message>
        <source>Бекап виконано.</source>
        <translation>Ehtiyat nüsxə icra edildi.</translation>
    </message>
    <message>
        <source>Початок відновлення з бекапу.</source>
        <translation>Ehtiyat nüsxədən bərpanın başlanğıcı.</translation>
    </message>
    <message>
        <source>Помилка при відновленні з бекапу: </source>
        <translation>Ehtiyat nüsxədən bərpa zamanı xəta: </translation>
    </message>
    <message>
        <source>Відновлення виконано.</source>
        <translation>Bərpa icra edildi.</translation>
    </message>
    <message>
        <source>Архів не містить файлу бази %1.</source>
        <translation>Arxivdə %1 baza faylı yoxdur.</translation>
    </message>
    <message>
        <source>Помилка при переіменуванні файлу </source>
        <translation>Fayl adı dəyişdirilərkən xəta </translation>
    </message>
    <message>
        <source>База має бути відновлена з бекапу.<byte value="xd"/>
</source>
        <translation>Baza ehtiyat nüsxədən bərpa edilməlidir.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Відновити?</source>
        <translation>Bərpa edilsin?</translation>
    </message>
    <message>
        <source>Помилка при відновленні бази!</source>
        <translation>Baza bərpa edilərkən xəta!</translation>
    </message>
    <message>
        <source>Стоврення резервної копії бази.</source>
        <translation>Bazanın ehtiyat nüsxəsinin yaradılması.</translation>
    </message>
    <message>
        <source>Не вдалося зробити архів бази!</source>
        <translation>Bazanın arxivini yaratmaq mümkün olmadı!</translation>
    </message>
    <message>
        <source>Не вдалося зробити бекап бази!</source>
        <translation>Bazanın ehtiyat nüsxəsini yaratmaq mümkün olmadı!</translation>
    </message>
    <message>
        <source>Архів з базою відсутній!<byte value="xd"/>
Зверніться до адміністратора. База може бути відновлена з бекапу.</source>
        <translation>Bazalı arxiv yoxdur!<byte value="xd"/>
Administratora müraciət edin. Baza ehtiyat nüsxədən bərpa edilə bilər.</translation>
    </message>
    <message>
        <source>Помилка при розархівуванні архіву </source>
        <translation>Arxiv açılarkən xəta </translation>
    </message>
    <message>
        <source>Відновлення бази пройшло успішно!</source>
        <translation>Bazanın bərpası uğurla başa çatdı!</translation>
    </message>
    <message>
        <source>Помилка при перевірці наявної версії бази!</source>
        <translation>Bazanın mövcud versiyası yoxlanılarkən xəta!</translation>
    </message>
    <message>
        <source>Минуле оновлення структури бази пройшло з помилками!<byte value="xd"/>
Буде запущена процедура відновлення старої бази.</source>
        <translation>Baza strukturunun əvvəlki yenilənməsi xətalarla keçdi!<byte value="xd"/>
Köhnə bazanın bərpası proseduru işə salınacaq.</translation>
    </message>
    <message>
        <source>Помилка при перевірці наявної версії довідників!</source>
        <translation>Məlumat kitabçalarının mövcud versiyası yoxlanılarkən xəta!</translation>
    </message>
    <message>
        <source>Минуле оновлення довідників пройшло з помилками!<byte value="xd"/>
Буде запущена процедура відновлення старої бази.</source>
        <translation>Məlumat kitabçalarının əvvəlki yenilənməsi xətalarla keçdi!<byte value="xd"/>
Köhnə bazanın bərpası proseduru işə salınacaq.</translation>
    </message>
    <message>
        <source>Встановлений сервер Firebird повинен бути версії 3.0!<byte value="xd"/>
Версія вашого сервера - %1.</source>
        <translation>Quraşdırılmış Firebird serveri 3.0 versiyasında olmalıdır!<byte value="xd"/>
Sizin serverinizin versiyası - %1.</translation>
    </message>
    <message>
        <source>Потрібно оновити базу даних для роботи з новою версією сервера.<byte value="xd"/>
Перетворення бази цієї версії програмою не підтримується.</source>
        <translation>Serverin yeni versiyası ilə işləmək üçün verilənlər bazasını yeniləmək lazımdır.<byte value="xd"/>
Bu versiyalı bazanın çevrilməsi proqram tərəfindən dəstəklənmir.</translation>
    </message>
    <message>
        <source>Для роботи нової версії програми, буде створено необхідні об&apos;єкти у базі!</source>
        <translation>Proqramın yeni versiyasının işləməsi üçün bazada lazımi obyektlər yaradılacaq!</translation>
    </message>
    <message>
        <source>Сворення об&apos;єктів.</source>
        <translation>Obyektlərin yaradılması.</translation>
    </message>
    <message>
        <source>Початок процедури.</source>
        <translation>Prosedurun başlanğıcı.</translation>
    </message>
    <message>
        <source>Створення резервної копії бази.</source>
        <translation>Bazanın ehtiyat nüsxəsinin yaradılması.</translation>
    </message>
    <message>
        <source>Резервної копію бази створено.</source>
        <translation>Bazanın ehtiyat nüsxəsi yaradıldı.</translation>
    </message>
    <message>
        <source>Створено таблицю: V_PARAM_VALUES</source>
        <translation>Cədvəl yaradıldı: V_PARAM_VALUES</translation>
    </message>
    <message>
        <source>Додано параметр: db_ver</source>
        <translation>Parametr əlavə edildi: db_ver</translation>
    </message>
    <message>
        <source>Додано параметр: spr_ver</source>
        <translation>Parametr əlavə edildi: spr_ver</translation>
    </message>
    <message>
        <source>Кінець процедури.</source>
        <translation>Prosedurun sonu.</translation>
    </message>
    <message>
        <source>Встановленя скрипта оновлення: </source>
        <translation>Yeniləmə skriptinin quraşdırılması: </translation>
    </message>
    <message>
        <source>Оновлення встановлено.</source>
        <translation>Yeniləmə quraşdırıldı.</translation>
    </message>
    <message>
        <source>Помилка при отриманні версії бази!</source>
        <translation>Bazanın versiyası alınarkən xəta!</translation>
    </message>
    <message>
        <source>Невірний формат версії бази в таблиці!</source>
        <translation>Cədvəldə bazanın versiyasının formatı yanlışdır!</translation>
    </message>
    <message>
        <source>Невірний формат версії програми!</source>
        <translation>Proqramın versiyasının formatı yanlışdır!</translation>
    </message>
    <message>
        <source>Увага!
<byte value="xd"/>Версія бази вища за версію програми!</source>
        <translation>Diqqət!
<byte value="xd"/>Bazanın versiyası proqramın versiyasından yüksəkdir!</translation>
    </message>
    <message>
        <source>Процедуру виконано.</source>
        <translation>Prosedur icra edildi.</translation>
    </message>
    <message>
        <source>Присутнє оновлення структури бази даних.
<byte value="xd"/>Для його встановлення увійдіть до програми під користувачем SYSDBA.</source>
        <translation>Verilənlər bazası strukturunun yeniləməsi var.
<byte value="xd"/>Onu quraşdırmaq üçün proqrama SYSDBA istifadəçisi kimi daxil olun.</translation>
    </message>
    <message>
        <source>Зараз буде встановлено оновлення структури бази!</source>
        <translation>İndi baza strukturunun yeniləməsi quraşdırılacaq!</translation>
    </message>
    <message>
        <source>Встановлення: </source>
        <translation>Quraşdırma: </translation>
    </message>
    <message>
        <source>Помилка при виконанні файлу </source>
        <translation>Fayl icra edilərkən xəta </translation>
    </message>
    <message>
        <source>Не вірний формат версії бази в таблиці!</source>
        <translation>Cədvəldə bazanın versiyasının formatı yanlışdır!</translation>
    </message>
    <message>
        <source>Скрипт %1 не підвищив версію бази (%2)!</source>
        <translation>%1 skripti bazanın versiyasını (%2) artırmadı!</translation>
    </message>
    <message>
        <source>Запуск та очікування: </source>
        <translation>İşə salma və gözləmə: </translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>Fayl </translation>
    </message>
    <message>
        <source> відсутній!
<byte value="xd"/>Імпорт довідників не можливий.</source>
        <translation> yoxdur!
<byte value="xd"/>Məlumat kitabçalarının idxalı mümkün deyil.</translation>
    </message>
    <message>
        <source>Параметр відсутній</source>
        <translation>Parametr yoxdur</translation>
    </message>
    <message>
        <source>Підтвердження заміни довідників.</source>
        <translation>Məlumat kitabçalarının əvəz edilməsinin təsdiqi.</translation>
    </message>
    <message>
        <source>Замінити встановлені довідники</source>
        <translation>Quraşdırılmış məlumat kitabçalarını</translation>
    </message>
    <message>
        <source>Версія: </source>
        <translation>Versiya: </translation>
    </message>
    <message>
        <source>№: </source>
        <translation>№: </translation>
    </message>
    <message>
        <source> Дата: </source>
        <translation> Tarix: </translation>
    </message>
    <message>
        <source>На нові довідники</source>
        <translation>Yeni məlumat kitabçaları ilə əvəz et</translation>
    </message>
    <message>
        <source>Увага: Версії довідників відрізняються.
<byte value="xd"/>Замінити довідники?</source>
        <translation>Diqqət: Məlumat kitabçalarının versiyaları fərqlənir.
<byte value="xd"/>Məlumat kitabçaları əvəz edilsin?</translation>
    </message>
    <message>
        <source>Для виконання процедури оновлення довідників, необхідно увійти в програму, як користвач - SYSDBA!</source>
        <translation>Məlumat kitabçalarının yenilənməsi prosedurunu icra etmək üçün proqrama SYSDBA istifadəçisi kimi daxil olmaq lazımdır!</translation>
    </message>
    <message>
        <source>Помилка при імпорті довідників!</source>
        <translation>Məlumat kitabçaları idxal edilərkən xəta!</translation>
    </message>
    <message>
        <source>Помилка при встановленні нової версії довідників у базі!</source>
        <translation>Bazada məlumat kitabçalarının yeni versiyası quraşdırılarkən xəta!</translation>
    </message>
    <message>
        <source>Версія бази (</source>
        <translation>Bazanın versiyası (</translation>
    </message>
    <message>
        <source>) менша за мінімально можливу для даної версії програми (</source>
        <translation>) proqramın bu versiyası üçün mümkün olan minimal versiyadan kiçikdir (</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на помилки в оновленях.</source>
        <translation>Yeniləmələrdə xətaların yoxlanmasından sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки ODS версії бази.</source>
        <translation>Bazanın ODS versiyasının yoxlanmasından sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на перший запуск.</source>
        <translation>İlk işə salınmanın yoxlanmasından sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на оновленя структури бази.</source>
        <translation>Baza strukturunun yenilənməsinin yoxlanmasından sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки на оновленя довідників.</source>
        <translation>Məlumat kitabçalarının yenilənməsinin yoxlanmasından sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Вихід із програми після перевірки версій програми та бази.</source>
        <translation>Proqramın və bazanın versiyalarının yoxlanmasından sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Назва:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Помилки у таблицях</source>
        <translation>Cədvəllərdə xətalar</translation>
    </message>
    <message>
        <source>Таблиця: </source>
        <translation>Cədvəl: </translation>
    </message>
    <message>
        <source>. Рік: </source>
        <translation>. İl: </translation>
    </message>
    <message>
        <source>; Розріз: </source>
        <translation>; Kəsik: </translation>
    </message>
    <message>
        <source>; Область: </source>
        <translation>; Region: </translation>
    </message>
    <message>
        <source>; Група: </source>
        <translation>; Qrup: </translation>
    </message>
    <message>
        <source>; Територія: </source>
        <translation>; Ərazi: </translation>
    </message>
    <message>
        <source>; ЛПЗ: </source>
        <translation>; Tibb müəssisəsi: </translation>
    </message>
    <message>
        <source>; Підрозділ: </source>
        <translation>; Bölmə: </translation>
    </message>
    <message>
        <source>Таблиці з невірними реквізитами</source>
        <translation>Yanlış rekvizitli cədvəllər</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Код:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Код розшифровки рядків:</source>
        <translation>Sətirlərin açıqlamasının kodu:</translation>
    </message>
    <message>
        <source>Довідник таблиць: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Cədvəllər məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник таблиць: поле &quot;Код розшифровки рядків&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Cədvəllər məlumat kitabçası: &quot;Sətirlərin açıqlamasının kodu&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>№ стовпця:</source>
        <translation>Sütun №:</translation>
    </message>
    <message>
        <source>Довідник назв стовпців: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Sütun adları məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник назв стовпців: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Sütun adları məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Рядок:</source>
        <translation>Sətir:</translation>
    </message>
    <message>
        <source>Довідник назв рядків: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Sətir adları məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Макет показників</source>
        <translation>Göstəricilər maketi</translation>
    </message>
    <message>
        <source>Розш.табл.:</source>
        <translation>Açıql. cədv.:</translation>
    </message>
    <message>
        <source>Макет показників: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Göstəricilər maketi: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Макет показників: поле &quot;Розш.табл.&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Göstəricilər maketi: &quot;Açıql. cədv.&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Макет показників: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Göstəricilər maketi: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Код форми:</source>
        <translation>Formanın kodu:</translation>
    </message>
    <message>
        <source>№ показника:</source>
        <translation>Göstərici №:</translation>
    </message>
    <message>
        <source>Довідник показників: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Göstəricilər məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Код розрізу:</source>
        <translation>Kəsiyin kodu:</translation>
    </message>
    <message>
        <source>Довідник розрізів: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Kəsiklər məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів формування форми №47</source>
        <translation>47 №-li formanın formalaşdırılma alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Графа:</source>
        <translation>Qrafa:</translation>
    </message>
    <message>
        <source>Довідник алгоритмів формування форми №47: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>47 №-li formanın formalaşdırılma alqoritmləri məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів горизонтального контролю</source>
        <translation>Üfüqi nəzarət alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник алгоритмів горизонтального контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Üfüqi nəzarət alqoritmləri məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів горизонтального контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Üfüqi nəzarət alqoritmləri məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів вертикального контролю</source>
        <translation>Şaquli nəzarət alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник алгоритмів вертикального контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Şaquli nəzarət alqoritmləri məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів вертикального контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Şaquli nəzarət alqoritmləri məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжтабличного контролю</source>
        <translation>Cədvəllərarası nəzarət alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжтабличного контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>Cədvəllərarası nəzarət alqoritmləri məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжтабличного контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Cədvəllərarası nəzarət alqoritmləri məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжформового контролю</source>
        <translation>Formalararası nəzarət alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжформового контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>Formalararası nəzarət alqoritmləri məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжрічного контролю</source>
        <translation>İllərarası nəzarət alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжрічного контролю: поле &quot;Форма&quot; посилається на форму, яка не існує в довіднику форм</source>
        <translation>İllərarası nəzarət alqoritmləri məlumat kitabçası: &quot;Forma&quot; sahəsi formalar məlumat kitabçasında olmayan formaya istinad edir</translation>
    </message>
    <message>
        <source>Довідник алгоритмів міжрічного контролю: поле &quot;Таблиця&quot; посилається на таблицю, яка не існує в довіднику таблиць</source>
        <translation>İllərarası nəzarət alqoritmləri məlumat kitabçası: &quot;Cədvəl&quot; sahəsi cədvəllər məlumat kitabçasında olmayan cədvələ istinad edir</translation>
    </message>
    <message>
        <source>Відсутні області, на які посилається довідник груп</source>
        <translation>Qruplar məlumat kitabçasının istinad etdiyi regionlar yoxdur</translation>
    </message>
    <message>
        <source>Відсутня область, на яку посилається довідник груп</source>
        <translation>Qruplar məlumat kitabçasının istinad etdiyi region yoxdur</translation>
    </message>
    <message>
        <source>Відсутні групи на які посилається довідник територій</source>
        <translation>Ərazilər məlumat kitabçasının istinad etdiyi qruplar yoxdur</translation>
    </message>
    <message>
        <source>Відсутня група, на яку посилається довідник територій</source>
        <translation>Ərazilər məlumat kitabçasının istinad etdiyi qrup yoxdur</translation>
    </message>
    <message>
        <source>Відсутні території, на які посилається довідник ЛПЗ</source>
        <translation>Tibb müəssisələri məlumat kitabçasının istinad etdiyi ərazilər yoxdur</translation>
    </message>
    <message>
        <source>Відсутня територія, на яку посилається довідник ЛПЗ</source>
        <translation>Tibb müəssisələri məlumat kitabçasının istinad etdiyi ərazi yoxdur</translation>
    </message>
    <message>
        <source>Відсутній заклад, на який посилається довідник підрозділів</source>
        <translation>Bölmələr məlumat kitabçasının istinad etdiyi müəssisə yoxdur</translation>
    </message>
    <message>
        <source>; Рядок: </source>
        <translation>; Sətir: </translation>
    </message>
    <message>
        <source>Невірний код</source>
        <translation>Yanlış kod</translation>
    </message>
    <message>
        <source>Відсутній код області</source>
        <translation>Regionun kodu yoxdur</translation>
    </message>
    <message>
        <source>Відсутній код групи</source>
        <translation>Qrupun kodu yoxdur</translation>
    </message>
    <message>
        <source>Відсутній код території</source>
        <translation>Ərazinin kodu yoxdur</translation>
    </message>
    <message>
        <source>Відсутній код ЛПЗ</source>
        <translation>Tibb müəssisəsinin kodu yoxdur</translation>
    </message>
    <message>
        <source>Відсутній код Підрозділу</source>
        <translation>Bölmənin kodu yoxdur</translation>
    </message>
    <message>
        <source>Опис таблиці відсуній у довіднику таблиць</source>
        <translation>Cədvəlin təsviri cədvəllər məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>Опис таблиці відсуній у довіднику форм</source>
        <translation>Cədvəlin təsviri formalar məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>Перестворення таблиці було перервано. Його завершено, рядки таблиці збережено.</source>
        <translation>Cədvəlin yenidən yaradılması yarımçıq qalmışdı. O, başa çatdırıldı, cədvəlin sətirləri saxlanıldı.</translation>
    </message>
    <message>
        <source>Перестворення таблиці не завершено, таблицю не перевірено: %1</source>
        <translation>Cədvəlin yenidən yaradılması başa çatmayıb, cədvəl yoxlanılmadı: %1</translation>
    </message>
    <message>
        <source>Структура таблиці не відповідає опису!</source>
        <translation>Cədvəlin strukturu təsvirə uyğun gəlmir!</translation>
    </message>
    <message>
        <source>Перевірка таблиць</source>
        <translation>Cədvəllərin yoxlanılması</translation>
    </message>
    <message>
        <source>Рядки з однаковими реквізитами! </source>
        <translation>Eyni rekvizitli sətirlər! </translation>
    </message>
    <message>
        <source>; Кількість: </source>
        <translation>; Say: </translation>
    </message>
    <message>
        <source>Рядок відсутній в довіднику рядків! </source>
        <translation>Sətir sətirlər məlumat kitabçasında yoxdur! </translation>
    </message>
    <message>
        <source>Розріз відсутній в довіднику</source>
        <translation>Kəsik məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>База даних перебуває в монопольному режимі, в якому її залишило перерване корегування або оновлення.
Якщо зараз на іншому комп&apos;ютері не виконується корегування чи оновлення бази, корегування поверне базу в звичайний режим.
Продовжити?</source>
        <translation>Verilənlər bazası yarımçıq qalmış düzəliş və ya yeniləmənin onu buraxdığı müstəsna rejimdədir.
Əgər hazırda başqa kompüterdə bazanın düzəlişi və ya yenilənməsi aparılmırsa, düzəliş bazanı adi rejimə qaytaracaq.
Davam edilsin?</translation>
    </message>
    <message>
        <source>Не вдається перевести базу даних у монопольний режим!
Можливо під&apos;єднані інші користувачі.</source>
        <translation>Verilənlər bazasını monopol rejimə keçirmək mümkün deyil!
Başqa istifadəçilər qoşulmuş ola bilər.</translation>
    </message>
    <message>
        <source>Не вдається створити архівну копію БД!
Корегування БД перервано!</source>
        <translation>Verilənlər bazasının arxiv nüsxəsini yaratmaq mümkün deyil!
Verilənlər bazasının düzəldilməsi dayandırıldı!</translation>
    </message>
    <message>
        <source>Переведення БД в монопольний режим...</source>
        <translation>Verilənlər bazası monopol rejimə keçirilir...</translation>
    </message>
    <message>
        <source>Спробувати ще раз?</source>
        <translation>Yenidən cəhd edilsin?</translation>
    </message>
    <message>
        <source>Список користувачів, що під&apos;єднані до бази даних:
</source>
        <translation>Verilənlər bazasına qoşulmuş istifadəçilərin siyahısı:
</translation>
    </message>
    <message>
        <source>Для продовження оновлення,
всім іншим користувачам необхідно вийти з програми.
Продовжити?</source>
        <translation>Yeniləməni davam etdirmək üçün
bütün digər istifadəçilər proqramdan çıxmalıdır.
Davam edilsin?</translation>
    </message>
    <message>
        <source>Зачекайте... Відбувається корегування бази (.gdb &gt;&gt;&gt; .gbk)</source>
        <translation>Gözləyin... Baza düzəldilir (.gdb &gt;&gt;&gt; .gbk)</translation>
    </message>
    <message>
        <source>Зачекайте... Відбувається корегування бази (.gdb &lt;&lt;&lt; .gbk)</source>
        <translation>Gözləyin... Baza düzəldilir (.gdb &lt;&lt;&lt; .gbk)</translation>
    </message>
    <message>
        <source>Не вдалося замінити файл %1: %2</source>
        <translation>%1 faylını əvəz etmək mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip arxivləri (*.zip)</translation>
    </message>
    <message>
        <source>Не можливо створити каталог %1!</source>
        <translation>%1 kataloqunu yaratmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Примітка або опис бази даних</source>
        <translation>Verilənlər bazasının qeydi və ya təsviri</translation>
    </message>
    <message>
        <source>Перезаписати файл %1?</source>
        <translation>%1 faylının üzərinə yazılsın?</translation>
    </message>
    <message>
        <source>Ви можете зробити відновлення тільки для локальної бази даних!</source>
        <translation>Bərpanı yalnız lokal verilənlər bazası üçün edə bilərsiniz!</translation>
    </message>
    <message>
        <source>Archives (*.zip *.7z *.rar)</source>
        <translation>Arxivlər (*.zip *.7z *.rar)</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не існує!</source>
        <translation>&quot;%1&quot; faylı mövcud deyil!</translation>
    </message>
    <message>
        <source>Зберегти зміни поточної бази?</source>
        <translation>Cari bazanın dəyişiklikləri yadda saxlanılsın?</translation>
    </message>
    <message>
        <source>Не вдалося створити тимчасовий каталог біля файлу %1</source>
        <translation>%1 faylının yanında müvəqqəti kataloq yaratmaq mümkün olmadı</translation>
    </message>
    <message>
        <source>В архіві %1 має бути один файл бази даних, а знайдено %2.</source>
        <translation>%1 arxivində bir verilənlər bazası faylı olmalıdır, lakin %2 tapıldı.</translation>
    </message>
    <message>
        <source>Файл %1 з архіву %2 не є базою даних.</source>
        <translation>%2 arxivindəki %1 faylı verilənlər bazası deyil.</translation>
    </message>
    <message>
        <source>Не вдалося створити місячний архів %1: %2</source>
        <translation>%1 aylıq arxivini yaratmaq mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>Помилка в описі версій на сайті: </source>
        <translation>Saytda versiyaların təsvirində xəta: </translation>
    </message>
    <message>
        <source>Не вдалося загрузити файл: </source>
        <translation>Faylı yükləmək mümkün olmadı: </translation>
    </message>
    <message>
        <source>Не вдалося видалити файл: </source>
        <translation>Faylı silmək mümkün olmadı: </translation>
    </message>
    <message>
        <source>Адреса оновлення має бути захищеною (https): </source>
        <translation>Yeniləmə ünvanı qorunan olmalıdır (https): </translation>
    </message>
    <message>
        <source>Завеликий файл на сайті: </source>
        <translation>Saytdakı fayl həddən artıq böyükdür: </translation>
    </message>
    <message>
        <source>Помилка при з&apos;єднанні з сайтом: </source>
        <translation>Sayta qoşularkən xəta: </translation>
    </message>
    <message>
        <source>Поточна программа: </source>
        <translation>Cari proqram: </translation>
    </message>
    <message>
        <source>Дата: </source>
        <translation>Tarix: </translation>
    </message>
    <message>
        <source>Доступне оновлення для програми!</source>
        <translation>Proqram üçün yeniləmə mövcuddur!</translation>
    </message>
    <message>
        <source>Провести процедуру оновлення?</source>
        <translation>Yeniləmə proseduru aparılsın?</translation>
    </message>
    <message>
        <source>На Вашому комп&apos;ютері вже встановлена остання версія програми.</source>
        <translation>Kompüterinizdə artıq proqramın son versiyası quraşdırılıb.</translation>
    </message>
    <message>
        <source>Провести процедуру оновлення все одно?</source>
        <translation>Yeniləmə proseduru yenə də aparılsın?</translation>
    </message>
    <message>
        <source>Не вдалось отримати останню версію програми.</source>
        <translation>Proqramın son versiyasını əldə etmək mümkün olmadı.</translation>
    </message>
    <message>
        <source>Оновлень програми Зентрав не знайдено.</source>
        <translation>Zentrav proqramının yeniləmələri tapılmadı.</translation>
    </message>
    <message>
        <source>Поточні довідники: </source>
        <translation>Cari məlumat kitabçaları: </translation>
    </message>
    <message>
        <source>Доступне оновлення для довідників!</source>
        <translation>Məlumat kitabçaları üçün yeniləmə mövcuddur!</translation>
    </message>
    <message>
        <source>На Вашому комп&apos;ютері вже встановлена остання версія довідників.</source>
        <translation>Kompüterinizdə artıq məlumat kitabçalarının son versiyası quraşdırılıb.</translation>
    </message>
    <message>
        <source>Оновлень довідників не знайдено.</source>
        <translation>Məlumat kitabçalarının yeniləmələri tapılmadı.</translation>
    </message>
    <message>
        <source>У ващій програмі вже встановлена остання версія довідників.</source>
        <translation>Proqramınızda artıq məlumat kitabçalarının son versiyası quraşdırılıb.</translation>
    </message>
    <message>
        <source>Не вдалось отримати останню версію довідників.</source>
        <translation>Məlumat kitabçalarının son versiyasını əldə etmək mümkün olmadı.</translation>
    </message>
    <message>
        <source>Зентрав вже запущений</source>
        <translation>Zentrav artıq işə salınıb</translation>
    </message>
    <message>
        <source>Не вдається замінити файл: </source>
        <translation>Faylı əvəz etmək mümkün deyil: </translation>
    </message>
    <message>
        <source>Початок програмного оновлення.</source>
        <translation>Proqram yeniləməsinin başlanğıcı.</translation>
    </message>
    <message>
        <source>Вибраний файл не знайдено!</source>
        <translation>Seçilmiş fayl tapılmadı!</translation>
    </message>
    <message>
        <source>Не вдається знайти файл: </source>
        <translation>Faylı tapmaq mümkün deyil: </translation>
    </message>
    <message>
        <source>Не вдається створити директорію: </source>
        <translation>Kataloqu yaratmaq mümkün deyil: </translation>
    </message>
    <message>
        <source>Помилка під час розархівування пакету оновлення!</source>
        <translation>Yeniləmə paketi açılarkən xəta!</translation>
    </message>
    <message>
        <source>Архів - не є пакетом оновлення!</source>
        <translation>Arxiv yeniləmə paketi deyil!</translation>
    </message>
    <message>
        <source>Помилка при видаленні файлу!</source>
        <translation>Fayl silinərkən xəta!</translation>
    </message>
    <message>
        <source>Версія оновлення в архіві (%1), менша версії оновлення програми (%2)!</source>
        <translation>Arxivdəki yeniləmənin versiyası (%1) proqram yeniləməsinin versiyasından (%2) kiçikdir!</translation>
    </message>
    <message>
        <source>Версія оновлення в архіві (%1), рівна версії оновлення програми (%2)!</source>
        <translation>Arxivdəki yeniləmənin versiyası (%1) proqram yeniləməsinin versiyasına (%2) bərabərdir!</translation>
    </message>
    <message>
        <source>Продовжувати оновлення?</source>
        <translation>Yeniləməyə davam edilsin?</translation>
    </message>
    <message>
        <source>Запуск програми копіювання.</source>
        <translation>Surətçıxarma proqramının işə salınması.</translation>
    </message>
    <message>
        <source>Не вдається запустити програму копіювання: </source>
        <translation>Surətçıxarma proqramını işə salmaq mümkün deyil: </translation>
    </message>
    <message>
        <source>Файл - </source>
        <translation>Fayl - </translation>
    </message>
    <message>
        <source> - не знайдено!</source>
        <translation> - tapılmadı!</translation>
    </message>
    <message>
        <source> - не є виконуваним!</source>
        <translation> - icra edilə bilən deyil!</translation>
    </message>
    <message>
        <source> - не є файлом оновлення!</source>
        <translation> - yeniləmə faylı deyil!</translation>
    </message>
    <message>
        <source>Не вдається запустити файл: </source>
        <translation>Faylı işə salmaq mümkün deyil: </translation>
    </message>
    <message>
        <source>Форма №47 відсутня в БД!</source>
        <translation>47 №-li forma verilənlər bazasında yoxdur!</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту:</source>
        <translation>Sorğu icra edilərkən xəta:</translation>
    </message>
    <message>
        <source>Довідник типів ЛПЗ відсутній в БД!</source>
        <translation>Tibb müəssisəsi növləri məlumat kitabçası verilənlər bazasında yoxdur!</translation>
    </message>
    <message>
        <source>При здійсненні операції виникла помилка!</source>
        <translation>Əməliyyat icra edilərkən xəta baş verdi!</translation>
    </message>
    <message>
        <source>Код: </source>
        <translation>Kod: </translation>
    </message>
    <message>
        <source>Повідомлення:</source>
        <translation>Məlumat:</translation>
    </message>
    <message>
        <source>Відсутній резервний файл!</source>
        <translation>Ehtiyat faylı yoxdur!</translation>
    </message>
    <message>
        <source>При виконанні операції вібулася помилка!</source>
        <translation>Əməliyyat icra edilərkən xəta baş verdi!</translation>
    </message>
    <message>
        <source>Операція не виконана!</source>
        <translation>Əməliyyat icra edilmədi!</translation>
    </message>
    <message>
        <source>Виникла помилка при відновлені бази даних!</source>
        <translation>Verilənlər bazası bərpa edilərkən xəta baş verdi!</translation>
    </message>
    <message>
        <source>Критичка помилка при відновленні бази даних!
<byte value="xd"/>Адміністратор БД має відновити базу з бекапу, або перейменувати базу, що була відновлена в тестовому режимі (знаходиться там же де і основна база, до її імені додано розширення &apos;.bak&apos;)</source>
        <translation>Verilənlər bazası bərpa edilərkən kritik xəta!
<byte value="xd"/>Verilənlər bazasının administratoru bazanı ehtiyat nüsxədən bərpa etməli və ya test rejimində bərpa edilmiş bazanın adını dəyişməlidir (o, əsas bazanın olduğu yerdədir, adına &apos;.bak&apos; genişlənməsi əlavə edilib)</translation>
    </message>
    <message>
        <source>Не вдається виконати оновлення таблиці &quot;Empty&quot;!</source>
        <translation>&quot;Empty&quot; cədvəlinin yenilənməsini icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається перевірити дані таблиці &quot;Empty&quot;!</source>
        <translation>&quot;Empty&quot; cədvəlinin verilənlərini yoxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Оновлення програми було проведено невдало!
Спробуйте повторити процедуру оновлення. У разі повторної невдачі, зверніться до технічної підтримки.</source>
        <translation>Proqramın yenilənməsi uğursuz oldu!
Yeniləmə prosedurunu təkrarlamağa çalışın. Təkrar uğursuzluq olarsa, texniki dəstəyə müraciət edin.</translation>
    </message>
    <message>
        <source>Тел. </source>
        <translation>Tel. </translation>
    </message>
    <message>
        <source>Причиною невдалого оновлення може бути антивірус, наприклад Аваст.
Детальніше, про антивірус Аваст, дивіться посібник користувача, пункт №5.</source>
        <translation>Yeniləmənin uğursuz olmasının səbəbi antivirus, məsələn Avast ola bilər.
Avast antivirusu haqqında ətraflı istifadəçi təlimatının 5 №-li bəndinə baxın.</translation>
    </message>
    <message>
        <source>Знайдено нову версію програми. Встановити оновлення?</source>
        <translation>Proqramın yeni versiyası tapıldı. Yeniləmə quraşdırılsın?</translation>
    </message>
    <message>
        <source>Давно не відбувалось корегування бази даних.
Для виконаня корегування - увійдіть до програми під користовачем SYSDBA?</source>
        <translation>Verilənlər bazası çoxdan düzəldilməyib.
Düzəltməni icra etmək üçün proqrama SYSDBA istifadəçisi kimi daxil olunsun?</translation>
    </message>
    <message>
        <source>Давно не відбувалось корегування бази даних.
Виконати корегування?</source>
        <translation>Verilənlər bazası çoxdan düzəldilməyib.
Düzəltmə icra edilsin?</translation>
    </message>
    <message>
        <source>Рік звітності встановлений в програмі відрізняється від встановленого на комп’ютері!
Змінити рік звітності в програмі?</source>
        <translation>Proqramda təyin edilmiş hesabat ili kompüterdə təyin ediləndən fərqlənir!
Proqramda hesabat ili dəyişdirilsin?</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту : </source>
        <translation>Sorğu icra edilərkən xəta : </translation>
    </message>
    <message>
        <source>У базі даних знайдено таблиці, опис яких відсутній у довіднику таблиць!

Таблиці: %1.

Всього знайдено таблиць: %2.

Повний список таблиць, опис яких відсутній в довіднику таблиць, можна переглянути
(та видалити ці таблиці) по команді «Перевірка бази даних», у меню «Сервіс».

Видалити ці таблиці з бази даних?</source>
        <translation>Verilənlər bazasında təsviri cədvəllər məlumat kitabçasında olmayan cədvəllər tapıldı!

Cədvəllər: %1.

Cəmi tapılmış cədvəllər: %2.

Təsviri cədvəllər məlumat kitabçasında olmayan cədvəllərin tam siyahısına
«Xidmət» menyusunda «Verilənlər bazasının yoxlanılması» əmri ilə baxmaq (və bu cədvəlləri silmək) olar.

Bu cədvəllər verilənlər bazasından silinsin?</translation>
    </message>
    <message>
        <source>Помилка при видаленні таблиць!</source>
        <translation>Cədvəllər silinərkən xəta!</translation>
    </message>
    <message>
        <source>Перестворення таблиць %1 було перервано. Його завершено, рядки таблиць збережено.</source>
        <translation>%1 cədvəllərinin yenidən yaradılması yarımçıq qalmışdı. O, başa çatdırıldı, cədvəllərin sətirləri saxlanıldı.</translation>
    </message>
    <message>
        <source>Не вдалось завершити перерване перестворення таблиць. Їх рядки збережено в базі даних окремо, і їх буде повернуто під час наступного запуску програми.</source>
        <translation>Yarımçıq qalmış cədvəllərin yenidən yaradılmasını başa çatdırmaq mümkün olmadı. Onların sətirləri verilənlər bazasında ayrıca saxlanılıb və proqram növbəti dəfə işə salınanda qaytarılacaq.</translation>
    </message>
    <message>
        <source>не вибрано жодної таблиці</source>
        <translation>heç bir cədvəl seçilməyib</translation>
    </message>
    <message>
        <source>(частк.)</source>
        <translation>(qism.)</translation>
    </message>
    <message>
        <source>Таблиці даних</source>
        <translation>Verilənlər cədvəlləri</translation>
    </message>
    <message>
        <source>Дисплей</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Друк</source>
        <comment>column widths on paper</comment>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Автоматично підтверджувати зміни</source>
        <translation>Dəyişiklikləri avtomatik təsdiqlə</translation>
    </message>
    <message>
        <source>Показувати відмічені рядки в першу чергу</source>
        <translation>Qeyd olunmuş sətirləri birinci göstər</translation>
    </message>
    <message>
        <source>Послідовна нумерація рядків</source>
        <translation>Sətirlərin ardıcıl nömrələnməsi</translation>
    </message>
    <message>
        <source>Таблиць</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Показників</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Дозволяти короткий код для таблиць показників (від 5 символів)</source>
        <translation>Göstərici cədvəlləri üçün qısa koda icazə ver (5 simvoldan)</translation>
    </message>
    <message>
        <source>Ширина номера та найменування рядка</source>
        <translation>Sətrin nömrəsinin və adının eni</translation>
    </message>
    <message>
        <source>Ширина стовпців даних</source>
        <translation>Verilənlər sütunlarının eni</translation>
    </message>
    <message>
        <source>№ п/п:</source>
        <translation>№ п/п:</translation>
    </message>
    <message>
        <source>Найменування:</source>
        <translation>Adı:</translation>
    </message>
    <message>
        <source>з довідника таблиць</source>
        <translation>cədvəllər məlumat kitabçasından</translation>
    </message>
    <message>
        <source>автопідбір</source>
        <translation>avtoseçim</translation>
    </message>
    <message>
        <source>з довідника стовпців</source>
        <translation>sütunlar məlumat kitabçasından</translation>
    </message>
    <message>
        <source>пропорційно довжині графи</source>
        <translation>qrafanın uzunluğuna mütənasib</translation>
    </message>
    <message>
        <source>фіксована ширина (знаків)</source>
        <translation>sabit en (simvol)</translation>
    </message>
    <message>
        <source>Розташування бази даних</source>
        <translation>Verilənlər bazasının yeri</translation>
    </message>
    <message>
        <source>Робоча папка. Куди встановлена програма.</source>
        <translation>İş qovluğu. Proqramın quraşdırıldığı yer.</translation>
    </message>
    <message>
        <source>Файл на цьому комп’ютері або сервер/порт:файл</source>
        <translation>Bu kompüterdəki fayl və ya server/port:fayl</translation>
    </message>
    <message>
        <source>Вказаний шлях до бази співпадає з шляхом до робочої папки.
Налаштування, Робоча папка, буде встановлено автоматично.</source>
        <translation>Bazaya göstərilmiş yol iş qovluğunun yolu ilə üst-üstə düşür.
İş qovluğu tənzimləməsi avtomatik təyin ediləcək.</translation>
    </message>
    <message>
        <source>БД формату Firebird, Interbase (*.fdb, *.gdb)</source>
        <translation>Firebird, Interbase formatlı VB (*.fdb, *.gdb)</translation>
    </message>
    <message>
        <source>Загальні</source>
        <translation>Ümumi</translation>
    </message>
    <message>
        <source>Не запитувати пароль</source>
        <translation>Parol soruşulmasın</translation>
    </message>
    <message>
        <source>Дозволити редагування довідників</source>
        <translation>Məlumat kitabçalarının redaktəsinə icazə ver</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Ukrayna dili</translation>
    </message>
    <message>
        <source>Російська</source>
        <translation>Rus dili</translation>
    </message>
    <message>
        <source>Азербайджанська</source>
        <translation>Azərbaycan dili</translation>
    </message>
    <message>
        <source>Мова інтерфейсу зміниться при наступному вході в програму!</source>
        <translation>İnterfeysin dili proqrama növbəti girişdə dəyişəcək!</translation>
    </message>
    <message>
        <source>Періодичність корегування (днів):</source>
        <translation>Düzəltmənin dövriliyi (gün):</translation>
    </message>
    <message>
        <source>Дата останнього корегування:</source>
        <translation>Son düzəltmənin tarixi:</translation>
    </message>
    <message>
        <source>Перевіряти на наявність оновлень програми при вході</source>
        <translation>Girişdə proqram yeniləmələrinin olub-olmadığını yoxla</translation>
    </message>
    <message>
        <source>Перевіряти на наявність оновлень довідників при вході</source>
        <translation>Girişdə məlumat kitabçası yeniləmələrinin olub-olmadığını yoxla</translation>
    </message>
    <message>
        <source>Показувати шлях до робочої папки в шапці програми</source>
        <translation>Proqramın başlığında iş qovluğunun yolunu göstər</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Офісний пакет</source>
        <translation>Ofis paketi</translation>
    </message>
    <message>
        <source>Активація перегляду/редагування при старті програми</source>
        <translation>Proqram işə düşəndə baxış/redaktə aktivləşdirilsin</translation>
    </message>
    <message>
        <source>Запит пароля</source>
        <translation>Parol sorğusu</translation>
    </message>
    <message>
        <source>Введіть пароль</source>
        <translation>Parolu daxil edin</translation>
    </message>
    <message>
        <source>Ключові реквізити таблиць</source>
        <translation>Cədvəllərin açar rekvizitləri</translation>
    </message>
    <message>
        <source>Необхідно обрати область, групу і територію!</source>
        <translation>Region, qrup və ərazi seçmək lazımdır!</translation>
    </message>
    <message>
        <source>Рівень обробки інформації</source>
        <translation>Məlumatın emal səviyyəsi</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>İl:</translation>
    </message>
    <message>
        <source>Фільтра дерева форм і показників</source>
        <translation>Formalar və göstəricilər ağacının süzgəci</translation>
    </message>
    <message>
        <source>Показувати підрозділи</source>
        <translation>Bölmələri göstər</translation>
    </message>
    <message>
        <source>Показувати тільки обраний заклад</source>
        <translation>Yalnız seçilmiş müəssisəni göstər</translation>
    </message>
    <message>
        <source>Назва кореневого вузлу:</source>
        <translation>Kök düyünün adı:</translation>
    </message>
    <message>
        <source>Спільні для всіх вікон</source>
        <translation>Bütün pəncərələr üçün ümumi</translation>
    </message>
    <message>
        <source>Обласний</source>
        <translation>Regional</translation>
    </message>
    <message>
        <source>Районний</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Bölmə:</translation>
    </message>
    <message>
        <source>Правка...</source>
        <translation>Redaktə...</translation>
    </message>
    <message>
        <source>Форми: </source>
        <translation>Formalar: </translation>
    </message>
    <message>
        <source>Показники: </source>
        <translation>Göstəricilər: </translation>
    </message>
    <message>
        <source>Розмір шрифтів та зовнішній вигляд</source>
        <translation>Şriftlərin ölçüsü və xarici görünüş</translation>
    </message>
    <message>
        <source>Колір</source>
        <translation>Rəng</translation>
    </message>
    <message>
        <source>Тест шрифта заголовків стовпців</source>
        <translation>Sütun başlıqları şriftinin testi</translation>
    </message>
    <message>
        <source>Тест шрифта області даних</source>
        <translation>Verilənlər sahəsi şriftinin testi</translation>
    </message>
    <message>
        <source>Черезрядкове розфарбування:</source>
        <translation>Sətirbəsətir rəngləmə:</translation>
    </message>
    <message>
        <source>Рядки таблиць</source>
        <translation>Cədvəl sətirləri</translation>
    </message>
    <message>
        <source>Розмір шрифта:</source>
        <translation>Şriftin ölçüsü:</translation>
    </message>
    <message>
        <source>Шрифти таблиць</source>
        <translation>Cədvəl şriftləri</translation>
    </message>
    <message>
        <source>Автоматичне збільшення шрифта</source>
        <translation>Şriftin avtomatik böyüdülməsi</translation>
    </message>
    <message>
        <source>Заголовки стовпців...</source>
        <translation>Sütun başlıqları...</translation>
    </message>
    <message>
        <source>Область даних...</source>
        <translation>Verilənlər sahəsi...</translation>
    </message>
    <message>
        <source>Висота рядка:</source>
        <translation>Sətrin hündürlüyü:</translation>
    </message>
    <message>
        <source>По замовчуванню</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Показувати код</source>
        <translation>Kodu göstər</translation>
    </message>
    <message>
        <source>Розташування коду</source>
        <translation>Kodun yeri</translation>
    </message>
    <message>
        <source>Праворуч у дужках</source>
        <translation>Sağda mötərizədə</translation>
    </message>
    <message>
        <source>Ліворуч</source>
        <translation>Solda</translation>
    </message>
    <message>
        <source>Сортування</source>
        <translation>Çeşidləmə</translation>
    </message>
    <message>
        <source>По коду</source>
        <translation>Kod üzrə</translation>
    </message>
    <message>
        <source>По назві</source>
        <translation>Ad üzrə</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Tibb müəssisələri ağacı</translation>
    </message>
    <message>
        <source>По № п/п</source>
        <translation>№ п/п üzrə</translation>
    </message>
    <message>
        <source>Вибрати для всіх сортування:</source>
        <translation>Hamısı üçün çeşidləmə seçin:</translation>
    </message>
    <message>
        <source>Для всіх:</source>
        <translation>Hamısı üçün:</translation>
    </message>
    <message>
        <source>Відмітити</source>
        <translation>Qeyd et</translation>
    </message>
    <message>
        <source>Зняти відмітку</source>
        <translation>Qeydi götür</translation>
    </message>
    <message>
        <source>Дерево таблиць</source>
        <translation>Cədvəllər ağacı</translation>
    </message>
    <message>
        <source>Дерево розрізів</source>
        <translation>Kəsiklər ağacı</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Алгоритми форми №47</source>
        <translation>47 №-li forma alqoritmləri</translation>
    </message>
    <message>
        <source>Алгоритми горизонтального контролю</source>
        <translation>Üfüqi nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Алгоритми вертикального контролю</source>
        <translation>Şaquli nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Алгоритми міжтабличного контролю</source>
        <translation>Cədvəllərarası nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Алгоритми міжформового контролю</source>
        <translation>Formalararası nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Таблиці для яких відсутній опис у довідниках</source>
        <translation>Məlumat kitabçalarında təsviri olmayan cədvəllər</translation>
    </message>
    <message>
        <source>Таблиці з подвійними рядками</source>
        <translation>Təkrarlanan sətirli cədvəllər</translation>
    </message>
    <message>
        <source>Таблиці з неправильною структурою</source>
        <translation>Strukturu düzgün olmayan cədvəllər</translation>
    </message>
    <message>
        <source>Враховувати розріз &quot;Україна&quot;,
як помилковий</source>
        <translation>&quot;Ukrayna&quot; kəsiyini
səhv kimi nəzərə al</translation>
    </message>
    <message>
        <source>Таблиці з рядками відсутніми у довіднику</source>
        <translation>Məlumat kitabçasında olmayan sətirli cədvəllər</translation>
    </message>
    <message>
        <source>Враховувати таблиці показників</source>
        <translation>Göstərici cədvəllərini nəzərə al</translation>
    </message>
    <message>
        <source>Помилка при виделенні таблиці, що не має опису в базі</source>
        <translation>Bazada təsviri olmayan cədvəl silinərkən xəta</translation>
    </message>
    <message>
        <source>Відсутні права!</source>
        <translation>Hüquq yoxdur!</translation>
    </message>
    <message>
        <source>Ім&apos;я користувача повинно складатися лише з латинських літер, цифр або символу &apos;_&apos;</source>
        <translation>İstifadəçi adı yalnız latın hərflərindən, rəqəmlərdən və ya &apos;_&apos; simvolundan ibarət olmalı</translation>
    </message>
    <message>
        <source>та починатися з латинської літери!</source>
        <translation>və latın hərfi ilə başlamalıdır!</translation>
    </message>
    <message>
        <source>Паролі не співпадають!</source>
        <translation>Parollar üst-üstə düşmür!</translation>
    </message>
    <message>
        <source>Пароль не може бути пустим!</source>
        <translation>Parol boş ola bilməz!</translation>
    </message>
    <message>
        <source>Не збережено, дані не змінено</source>
        <translation>Yadda saxlanmadı, verilənlər dəyişdirilmədi</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не є числом. Вираз %2</source>
        <translation>&quot;%1&quot; qiyməti ədəd deyil. İfadə %2</translation>
    </message>
    <message>
        <source>Значення &quot;%1&quot; не є цілим числом.</source>
        <translation>&quot;%1&quot; qiyməti tam ədəd deyil.</translation>
    </message>
    <message>
        <source>Помилка синтаксису. Вираз: %1</source>
        <translation>Sintaksis xətası. İfadə: %1</translation>
    </message>
    <message>
        <source>Для таблиці %1 рядка %2, графи %3 признак %4 алгоритм вже існує.</source>
        <translation>%1 cədvəlinin %2 sətri, %3 qrafası, %4 əlaməti üçün alqoritm artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Порядок</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Графа</source>
        <translation>Qrafa</translation>
    </message>
    <message>
        <source>Признак</source>
        <translation>Əlamət</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Alqoritm</translation>
    </message>
    <message>
        <source>Довідник алгоритмів форми №47</source>
        <translation>47 №-li forma alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>0 - Всі графи</source>
        <translation>0 - Bütün qrafalar</translation>
    </message>
    <message>
        <source>Зачакайте, будь ласка. Таблиця %1, рядок %2/%3, графа %4/%5</source>
        <translation>Zəhmət olmasa, gözləyin. Cədvəl %1, sətir %2/%3, qrafa %4/%5</translation>
    </message>
    <message>
        <source>%1, розріз %2</source>
        <translation>%1, kəsik %2</translation>
    </message>
    <message>
        <source>Початок формування: </source>
        <translation>Formalaşdırmanın başlanğıcı: </translation>
    </message>
    <message>
        <source>Кінець формування: </source>
        <translation>Formalaşdırmanın sonu: </translation>
    </message>
    <message>
        <source>Жодна з таблиць не вибрана!</source>
        <translation>Heç bir cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Таблиця %1 не створена.</source>
        <translation>%1 cədvəli yaradılmayıb.</translation>
    </message>
    <message>
        <source>Помилка розрахунку графи %1. Максимальна к-ть граф %2</source>
        <translation>%1 qrafasının hesablanma xətası. Maksimal qrafa sayı %2</translation>
    </message>
    <message>
        <source>В алгоритмі не вказано графу.</source>
        <translation>Alqoritmdə qrafa göstərilməyib.</translation>
    </message>
    <message>
        <source>Помилка розрахунку рядка %1. Максимальна к-ть рядків %2</source>
        <translation>%1 sətrinin hesablanma xətası. Maksimal sətir sayı %2</translation>
    </message>
    <message>
        <source>Відсутня умова з типом ЛПЗ в рядку %1 графі 1</source>
        <translation>%1 sətrinin 1-ci qrafasında tibb müəssisəsi növü ilə şərt yoxdur</translation>
    </message>
    <message>
        <source>Сформовано</source>
        <translation>Formalaşdırıldı</translation>
    </message>
    <message>
        <source>Початок розрахунку</source>
        <translation>Hesablamanın başlanğıcı</translation>
    </message>
    <message>
        <source>Тривалість:</source>
        <translation>Müddət:</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка. Обробка таблиці %1</source>
        <translation>Zəhmət olmasa, gözləyin. %1 cədvəli emal olunur</translation>
    </message>
    <message>
        <source>В таблиці %1 менше стовпців, ніж описано в довіднику таблиць або в макеті!</source>
        <translation>%1 cədvəlində sütunlar cədvəllər məlumat kitabçasında və ya maketdə təsvir ediləndən azdır!</translation>
    </message>
    <message>
        <source>Розрахунок рядка %1</source>
        <translation>%1 sətrinin hesablanması</translation>
    </message>
    <message>
        <source>Показник %1, форма %2 відсутній в довіднику</source>
        <translation>%1 göstəricisi, %2 forması məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>В макеті таблиці %1 більше стовпців ніж описано в довіднику таблиць!</source>
        <translation>%1 cədvəlinin maketində sütunlar cədvəllər məlumat kitabçasında təsvir ediləndən çoxdur!</translation>
    </message>
    <message>
        <source>Розрахунок показників завершено</source>
        <translation>Göstəricilərin hesablanması başa çatdı</translation>
    </message>
    <message>
        <source>Помилка при обчисленні рядка: %1</source>
        <translation>Sətir hesablanarkən xəta: %1</translation>
    </message>
    <message>
        <source>Таблиця відсутня</source>
        <translation>Cədvəl yoxdur</translation>
    </message>
    <message>
        <source>Різницю не розраховано</source>
        <translation>Fərq hesablanmadı</translation>
    </message>
    <message>
        <source>Таблиця %1 вже містить записи з реквізитами результата!</source>
        <translation>%1 cədvəlində artıq nəticə rekvizitləri olan yazılar var!</translation>
    </message>
    <message>
        <source>. Збереження скасовано користувачем.</source>
        <translation>. Yadda saxlama istifadəçi tərəfindən ləğv edildi.</translation>
    </message>
    <message>
        <source>. Існуючі записи замінено.</source>
        <translation>. Mövcud yazılar əvəz edildi.</translation>
    </message>
    <message>
        <source>. Дані збережено.</source>
        <translation>. Verilənlər yadda saxlanıldı.</translation>
    </message>
    <message>
        <source>Дані присутні</source>
        <translation>Verilənlər var</translation>
    </message>
    <message>
        <source>Таблиця 1</source>
        <translation>Cədvəl 1</translation>
    </message>
    <message>
        <source>Таблиця 2</source>
        <translation>Cədvəl 2</translation>
    </message>
    <message>
        <source>. Не збережено, дані не змінено. </source>
        <translation>. Yadda saxlanmadı, verilənlər dəyişdirilmədi. </translation>
    </message>
    <message>
        <source>Не вдається перевірити унікальність реквізитів зводу!</source>
        <translation>Yekunun rekvizitlərinin unikallığını yoxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Збереження зводу...</source>
        <translation>Yekun yadda saxlanılır...</translation>
    </message>
    <message>
        <source>Таблиця вже містить дані!</source>
        <translation>Cədvəldə artıq verilənlər var!</translation>
    </message>
    <message>
        <source>Збереження пропущено.</source>
        <translation>Yadda saxlama ötürüldü.</translation>
    </message>
    <message>
        <source>Не вдається зберегти звід!</source>
        <translation>Yekunu yadda saxlamaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Рівень</source>
        <translation>Səviyyə</translation>
    </message>
    <message>
        <source>Не вдається сформувати звід!</source>
        <translation>Yekunu formalaşdırmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається отримати складові рівня зводу!</source>
        <translation>Yekun səviyyəsinin tərkib hissələrini əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Рівень зводу</source>
        <translation>Yekun səviyyəsi</translation>
    </message>
    <message>
        <source>Форма: </source>
        <translation>Forma: </translation>
    </message>
    <message>
        <source>Відсутні вузли на рівні даних!</source>
        <translation>Verilənlər səviyyəsində düyünlər yoxdur!</translation>
    </message>
    <message>
        <source>Не вибрано жодного розрізу рівня даних!</source>
        <translation>Verilənlər səviyyəsinin heç bir kəsiyi seçilməyib!</translation>
    </message>
    <message>
        <source>Не сформовано, дані не змінено: </source>
        <translation>Formalaşdırılmadı, verilənlər dəyişdirilmədi: </translation>
    </message>
    <message>
        <source>Не сформовано, дані не змінено</source>
        <translation>Formalaşdırılmadı, verilənlər dəyişdirilmədi</translation>
    </message>
    <message>
        <source>Звідна таблиця %1 вже містить дані!</source>
        <translation>%1 yekun cədvəlində artıq verilənlər var!</translation>
    </message>
    <message>
        <source>Попередні дані видалено. Сформовано</source>
        <translation>Əvvəlki verilənlər silindi. Formalaşdırıldı</translation>
    </message>
    <message>
        <source>Скасовано користувачем. Цей та наступні зводи не змінено</source>
        <translation>İstifadəçi tərəfindən ləğv edildi. Bu və sonrakı yekunlar dəyişdirilmədi</translation>
    </message>
    <message>
        <source>Формувати</source>
        <translation>Formalaşdır</translation>
    </message>
    <message>
        <source>Формувати звід на екран</source>
        <translation>Yekunu ekrana formalaşdır</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Fayla formalaşdır</translation>
    </message>
    <message>
        <source>Формувати звід в файл</source>
        <translation>Yekunu fayla formalaşdır</translation>
    </message>
    <message>
        <source>Формувати і зберегти</source>
        <translation>Formalaşdır və yadda saxla</translation>
    </message>
    <message>
        <source>Формувати звід із збереженням</source>
        <translation>Yekunu yadda saxlamaqla formalaşdır</translation>
    </message>
    <message>
        <source>Формування пустих зводів в файл</source>
        <translation>Boş yekunların fayla formalaşdırılması</translation>
    </message>
    <message>
        <source>Збереження пустих зводів</source>
        <translation>Boş yekunların yadda saxlanması</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; вже містить записи, ключові реквізити яких,<byte value="xd"/>співпадають із зведеними даними!</source>
        <translation>%1 &quot;%2&quot; artıq açar rekvizitləri<byte value="xd"/>yekun verilənlərlə üst-üstə düşən yazılar ehtiva edir!</translation>
    </message>
    <message>
        <source>Реквізити зводу:</source>
        <translation>Yekunun rekvizitləri:</translation>
    </message>
    <message>
        <source>сформовано</source>
        <translation>formalaşdırıldı</translation>
    </message>
    <message>
        <source>Підтвердження збереження зводу</source>
        <translation>Yekunun yadda saxlanmasının təsdiqi</translation>
    </message>
    <message>
        <source>oбласть</source>
        <translation>region</translation>
    </message>
    <message>
        <source>Помилка при отриманні версії бази перед запуском скрипта оновлення!</source>
        <translation>Yeniləmə skripti işə salınmazdan əvvəl bazanın versiyası alınarkən xəta!</translation>
    </message>
    <message>
        <source>Помилка при встановленні мітки перед оновленням бази!</source>
        <translation>Bazanın yenilənməsindən əvvəl nişan qoyularkən xəta!</translation>
    </message>
    <message>
        <source>Помилка при встановленні мітки у базі!</source>
        <translation>Bazada nişan qoyularkən xəta!</translation>
    </message>
    <message>
        <source>Рік: %1 Розріз: %2 Обл.: %3 %4 Гр.: %5 %6 Тер.: %7 %8 ЛПЗ: %9 %10</source>
        <translation>İl: %1 Kəsik: %2 Reg.: %3 %4 Qr.: %5 %6 Ər.: %7 %8 TM: %9 %10</translation>
    </message>
    <message>
        <source>Рік: %1 Розріз: %2 Обл.: %3 Гр.: %4 Тер.: %5 ЛПЗ: %6</source>
        <translation>İl: %1 Kəsik: %2 Reg.: %3 Qr.: %4 Ər.: %5 TM: %6</translation>
    </message>
    <message>
        <source>Файл %1 завеликий для шаблону: %2 МБ, а допустимо не більше %3 МБ.</source>
        <translation>%1 faylı şablon üçün həddən artıq böyükdür: %2 MB, icazə verilən isə ən çox %3 MB.</translation>
    </message>
    <message>
        <source>Файл %1 завеликий для шаблону: його частина %2 має %3 МБ, а допустимо не більше %4 МБ.</source>
        <translation>%1 faylı şablon üçün həddən artıq böyükdür: onun %2 hissəsi %3 MB-dır, icazə verilən isə ən çox %4 MB.</translation>
    </message>
    <message>
        <source>Файл %1 містить задовгий оператор (%2 байт, допустимо не більше %3): оновлення не виконано.</source>
        <translation>%1 faylında həddən artıq uzun operator var (%2 bayt, icazə verilən ən çox %3): yeniləmə yerinə yetirilmədi.</translation>
    </message>
    <message>
        <source>Сайт перестав передавати дані, завантаження перервано: </source>
        <translation>Sayt məlumat ötürməyi dayandırdı, yükləmə dayandırıldı: </translation>
    </message>
    <message>
        <source>Сайт не передав файл за відведений час, завантаження перервано: </source>
        <translation>Sayt faylı ayrılmış vaxt ərzində ötürmədi, yükləmə dayandırıldı: </translation>
    </message>
    <message>
        <source>Файл %1 з архіву %2 не є базою даних програми: %3.</source>
        <translation>%2 arxivindəki %1 faylı proqramın verilənlər bazası deyil: %3.</translation>
    </message>
    <message>
        <source>Файл %1 з архіву %2 не є базою даних програми: %3. Поточну базу даних залишено без змін.</source>
        <translation>%2 arxivindəki %1 faylı proqramın verilənlər bazası deyil: %3. Cari verilənlər bazası dəyişdirilmədi.</translation>
    </message>
    <message>
        <source>у ній немає версії бази даних</source>
        <translation>onda verilənlər bazasının versiyası yoxdur</translation>
    </message>
    <message>
        <source>Резервна копія %1 не є копією бази даних програми: %2. Базу даних не відновлено.</source>
        <translation>%1 ehtiyat nüsxəsi proqramın verilənlər bazasının nüsxəsi deyil: %2. Verilənlər bazası bərpa edilmədi.</translation>
    </message>
    <message>
        <source>Не вдалося видалити файл %1</source>
        <translation>%1 faylını silmək mümkün olmadı</translation>
    </message>
    <message>
        <source>Перерване відновлення бази даних завершено: опис відновленої бази записано.</source>
        <translation>Yarımçıq qalmış verilənlər bazasının bərpası başa çatdırıldı: bərpa olunmuş bazanın təsviri yazıldı.</translation>
    </message>
    <message>
        <source>Перерване відновлення бази даних не замінило базу: повернуто її опис.</source>
        <translation>Yarımçıq qalmış verilənlər bazasının bərpası bazanı əvəz etmədi: onun təsviri qaytarıldı.</translation>
    </message>
    <message>
        <source>Код таблиці &quot;%1&quot; не може бути назвою таблиці: дозволено лише великі латинські літери, цифри та знак підкреслення, першою має бути літера, і не службове слово SQL.</source>
        <translation>&quot;%1&quot; cədvəl kodu cədvəl adı ola bilməz: yalnız böyük latın hərfləri, rəqəmlər və alt xətt işarəsinə icazə verilir, birinci simvol hərf olmalıdır və ad SQL-in xidməti sözü olmamalıdır.</translation>
    </message>
    <message>
        <source>Код таблиці &quot;%1&quot; не може бути назвою таблиці: так називається таблиця або інший об&apos;єкт бази даних самої програми.</source>
        <translation>&quot;%1&quot; cədvəl kodu cədvəl adı ola bilməz: proqramın öz verilənlər bazasının cədvəli və ya başqa obyekti belə adlanır.</translation>
    </message>
    <message>
        <source>Не вдається імпортувати запис %1! %2</source>
        <translation>%1 yazısını idxal etmək mümkün deyil! %2</translation>
    </message>
    <message>
        <source>Таблиця %1 не є таблицею даних звітів</source>
        <translation>%1 cədvəli hesabat məlumatları cədvəli deyil</translation>
    </message>
    <message>
        <source>Таблицю %1 не вдається використовувати: її перестворення було перервано під час видалення старої таблиці, і сторінки цієї таблиці в базі даних пошкоджено. Рядки таблиці збережено в базі даних окремо. Їх буде повернуто в таблицю після корегування бази даних (меню «Сервіс», «Корегування бази даних»).</source>
        <translation>%1 cədvəlindən istifadə etmək mümkün deyil: onun yenidən yaradılması köhnə cədvəlin silinməsi zamanı kəsildi və bu cədvəlin verilənlər bazasındakı səhifələri zədələndi. Cədvəlin sətirləri verilənlər bazasında ayrıca saxlanılıb. Onlar verilənlər bazasının düzəldilməsindən sonra cədvələ qaytarılacaq («Xidmət» menyusu, «Verilənlər bazasının düzəldilməsi»).</translation>
    </message>
    <message>
        <source>Виконати корегування бази даних зараз?</source>
        <translation>Verilənlər bazasının düzəldilməsi indi icra edilsin?</translation>
    </message>
    <message>
        <source>місячний архів</source>
        <translation>aylıq arxiv</translation>
    </message>
    <message>
        <source>корегування бази даних</source>
        <translation>verilənlər bazasının düzəldilməsi</translation>
    </message>
    <message>
        <source>резервна копія бази на сервері</source>
        <translation>serverdə bazanın ehtiyat nüsxəsi</translation>
    </message>
    <message>
        <source>відновлення бази на сервері</source>
        <translation>serverdə bazanın bərpası</translation>
    </message>
    <message>
        <source>резервна копія перед оновленням</source>
        <translation>yeniləmədən əvvəl ehtiyat nüsxə</translation>
    </message>
    <message>
        <source>відновлення бази після перерваного оновлення</source>
        <translation>kəsilmiş yeniləmədən sonra bazanın bərpası</translation>
    </message>
    <message>
        <source>%1 (комп&apos;ютер %2, процес %3, з %4)</source>
        <translation>%1 (kompüter %2, proses %3, %4-dən)</translation>
    </message>
    <message>
        <source>Не вдалося прочитати заголовок бази даних %1.</source>
        <translation>%1 verilənlər bazasının başlığını oxumaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>закрита для нових під&apos;єднань</source>
        <translation>yeni qoşulmalar üçün bağlıdır</translation>
    </message>
    <message>
        <source>у монопольному режимі</source>
        <translation>monopol rejimdədir</translation>
    </message>
    <message>
        <source>повністю закрита</source>
        <translation>tam bağlıdır</translation>
    </message>
    <message>
        <source>лише для читання</source>
        <translation>yalnız oxumaq üçündür</translation>
    </message>
    <message>
        <source>База даних %1 зараз %2: її тримає %3.
Зачекайте, поки ця робота закінчиться, і запустіть програму знову.</source>
        <translation>%1 verilənlər bazası hazırda %2: onu %3 saxlayır.
Bu iş bitənədək gözləyin və proqramı yenidən başladın.</translation>
    </message>
    <message>
        <source>База даних %1 %2. Її залишила або ще тримає %3.
Якщо ця робота вже не виконується, запустіть програму під користувачем SYSDBA: вона поверне базу в звичайний режим.</source>
        <translation>%1 verilənlər bazası %2. Onu %3 qoyub gedib və ya hələ saxlayır.
Bu iş artıq yerinə yetirilmirsə, proqramı SYSDBA istifadəçisi ilə başladın: o, bazanı adi rejimə qaytaracaq.</translation>
    </message>
    <message>
        <source>База даних %1 %2: %3 не завершилося (%4).
Поряд з нею лежить перевірена копія %5.bak. Адміністратор має відновити базу з резервної копії або поставити цю копію на місце бази.</source>
        <translation>%1 verilənlər bazası %2: %3 başa çatmayıb (%4).
Yanında yoxlanılmış %5.bak surəti var. Administrator bazanı ehtiyat surətindən bərpa etməli və ya bu surəti bazanın yerinə qoymalıdır.</translation>
    </message>
    <message>
        <source>жодна робота програми не записала, що тримає її</source>
        <translation>proqramın heç bir işi onu saxladığını yazmayıb</translation>
    </message>
    <message>
        <source>її залишила перервана робота: %1</source>
        <translation>onu kəsilmiş iş qoyub gedib: %1</translation>
    </message>
    <message>
        <source>База даних %1 %2; %3.
Повернути її в звичайний режим може лише адміністратор: запустіть програму під користувачем SYSDBA.</source>
        <translation>%1 verilənlər bazası %2; %3.
Onu adi rejimə yalnız administrator qaytara bilər: proqramı SYSDBA istifadəçisi ilə başladın.</translation>
    </message>
    <message>
        <source>База даних %1 %2; %3.
Не вдалося повернути її в звичайний режим: %4</source>
        <translation>%1 verilənlər bazası %2; %3.
Onu adi rejimə qaytarmaq mümkün olmadı: %4</translation>
    </message>
    <message>
        <source>База даних %1 була %2; %3.
Базу повернуто в звичайний режим, запис у неї знову дозволено.</source>
        <translation>%1 verilənlər bazası %2 idi; %3.
Baza adi rejimə qaytarıldı, ona yazmağa yenidən icazə verildi.</translation>
    </message>
    <message>
        <source>Не вдалося з&apos;ясувати стан бази даних %1: %2</source>
        <translation>%1 verilənlər bazasının vəziyyətini müəyyən etmək mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>Базу даних тримає інша робота: %1.
Корегування не виконано; зачекайте, поки та робота закінчиться.</source>
        <translation>Verilənlər bazasını başqa iş saxlayır: %1.
Korreksiya yerinə yetirilmədi; o iş bitənədək gözləyin.</translation>
    </message>
    <message>
        <source>невідома</source>
        <translation>naməlum</translation>
    </message>
    <message>
        <source>у ньому два файли з іменем &quot;%1&quot;</source>
        <translation>onda &quot;%1&quot; adlı iki fayl var</translation>
    </message>
    <message>
        <source>у ньому файли &quot;%1&quot; і &quot;%2&quot;, імена яких різняться лише великими й малими літерами</source>
        <translation>onda adları yalnız böyük və kiçik hərflərlə fərqlənən &quot;%1&quot; və &quot;%2&quot; faylları var</translation>
    </message>
    <message>
        <source>він розпаковується у понад %1 разів більше місця, ніж займає сам (%2 байт; файл &quot;%3&quot;): база даних програми так не стискається, тож архів пошкоджений або підроблений</source>
        <translation>o, özünün tutduğundan %1 dəfədən çox yer tutaraq açılır (%2 bayt; fayl &quot;%3&quot;): proqramın verilənlər bazası belə sıxılmır, deməli arxiv zədələnib və ya saxtadır</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; розпаковується у більше місця, ніж є вільного на диску (із запасом %2 МБ для роботи бази даних)</source>
        <translation>&quot;%1&quot; faylı diskdəki boş yerdən çox yer tutaraq açılır (verilənlər bazasının işi üçün %2 MB ehtiyatla)</translation>
    </message>
    <message>
        <source>файл &quot;%1&quot; розпаковується у більше місця, ніж дозволено для такого архіву</source>
        <translation>&quot;%1&quot; faylı belə arxiv üçün icazə veriləndən çox yer tutaraq açılır</translation>
    </message>
    <message>
        <source>Файл %1 містить оператор із завеликою вкладеністю дужок (%2 рівнів, допустимо не більше %3): оновлення не виконано.</source>
        <translation>%1 faylında mötərizələri çox dərin iç-içə olan operator var (%2 səviyyə, ən çoxu %3 ola bilər): yeniləmə yerinə yetirilmədi.</translation>
    </message>
    <message>
        <source>його не дописано</source>
        <translation>o, axıra qədər yazılmayıb</translation>
    </message>
    <message>
        <source>файлу бази даних %1, який у ньому названо, немає</source>
        <translation>onda adı çəkilən %1 verilənlər bazası faylı yoxdur</translation>
    </message>
    <message>
        <source>він про файл %1, а не про відкриту базу даних %2</source>
        <translation>o, açıq %2 verilənlər bazası haqqında deyil, %1 faylı haqqındadır</translation>
    </message>
    <message>
        <source>опис бази даних у ньому пошкоджено</source>
        <translation>ondakı verilənlər bazasının təsviri zədələnib</translation>
    </message>
    <message>
        <source>файл %1 змінено після нього</source>
        <translation>%1 faylı ondan sonra dəyişdirilib</translation>
    </message>
    <message>
        <source>Файл %1 не застосовано: %2. Опис бази даних залишено без змін, а файл %3.</source>
        <translation>%1 faylı tətbiq edilmədi: %2. Verilənlər bazasının təsviri dəyişdirilmədən saxlanıldı, fayl isə %3.</translation>
    </message>
    <message>
        <source>перейменовано на %1</source>
        <translation>%1 adlandırıldı</translation>
    </message>
    <message>
        <source>не вдалося відкласти</source>
        <translation>kənara qoyula bilmədi</translation>
    </message>
    <message>
        <source>Не вдалося перейменувати файл %1</source>
        <translation>%1 faylının adını dəyişmək mümkün olmadı</translation>
    </message>
    <message>
        <source>Завеликий файл на сайті: %1 (сайт повідомив %2 байт, допустимо не більше %3)</source>
        <translation>Saytda fayl çox böyükdür: %1 (sayt %2 bayt bildirdi, ən çoxu %3 ola bilər)</translation>
    </message>
    <message>
        <source>Файл %1 вже завантажує інша копія програми.</source>
        <translation>%1 faylını artıq proqramın başqa nüsxəsi yükləyir.</translation>
    </message>
    <message>
        <source>Файл %1 не видалено: його завантажує інша копія програми, або його не можна видалити.</source>
        <translation>%1 faylı silinmədi: onu proqramın başqa nüsxəsi yükləyir və ya onu silmək olmur.</translation>
    </message>
    <message>
        <source> та ще %1</source>
        <translation> və daha %1</translation>
    </message>
    <message>
        <source>у ній немає таблиць програми: %1</source>
        <translation>onda proqramın cədvəlləri yoxdur: %1</translation>
    </message>
    <message>
        <source>у ній немає стовпців програми: %1</source>
        <translation>onda proqramın sütunları yoxdur: %1</translation>
    </message>
    <message>
        <source>Базу даних %1 не відновлено з резервної копії %2, і вона залишається закритою.
Поряд з нею лежить перевірена копія %1.bak. Адміністратор має відновити базу з резервної копії або поставити перевірену копію на місце бази.</source>
        <translation>%1 verilənlər bazası %2 ehtiyat surətindən bərpa edilmədi və bağlı qalır.
Yanında yoxlanılmış %1.bak surəti var. Administrator bazanı ehtiyat surətindən bərpa etməli və ya yoxlanılmış surəti bazanın yerinə qoymalıdır.</translation>
    </message>
    <message>
        <source>З базою зараз працює сервер: робить її резервну копію або перевіряє її.
Зачекайте, поки ця робота закінчиться, і запустіть програму знову.</source>
        <translation>Hazırda baza ilə server işləyir: onun ehtiyat nüsxəsini çıxarır və ya onu yoxlayır.
Bu iş bitənə qədər gözləyin və proqramı yenidən işə salın.</translation>
    </message>
    <message>
        <source>Базу даних %1 не відновлено: відновлення не змогло почати роботу над її файлом. База залишилася такою, як була, і знову доступна для роботи.</source>
        <translation>%1 verilənlər bazası bərpa olunmadı: bərpa onun faylı üzərində işə başlaya bilmədi. Baza olduğu kimi qaldı və yenidən iş üçün əlçatandır.</translation>
    </message>
    <message>
        <source>на диску немає місця в каталозі %1 (вільно %2 МБ)</source>
        <translation>%1 qovluğunda diskdə yer yoxdur (boş %2 MB)</translation>
    </message>
    <message>
        <source>Не вдається перевести БД у монопольний режим!</source>
        <translation>VB-ni monopol rejimə keçirmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Поки діє блокування, не створюються місячні архіви і не виконуються корегування та резервні копії бази на сервері. База даних очікує входу адміністратора (SYSDBA).</source>
        <translation>Bloklama qüvvədə olduqca aylıq arxivlər yaradılmır, serverdə bazanın düzəlişi və ehtiyat nüsxələri aparılmır. Verilənlər bazası administratorun (SYSDBA) girişini gözləyir.</translation>
    </message>
    <message>
        <source>блокування резервного копіювання бази закінчив хтось інший під час пакування, тому архів не цілий і його видалено</source>
        <translation>qablaşdırma zamanı bazanın ehtiyat nüsxə bloklamasını başqası bitirdi, ona görə arxiv tam deyil və silindi</translation>
    </message>
    <message>
        <source>не вдалося перейменувати %1</source>
        <translation>%1 adını dəyişmək mümkün olmadı</translation>
    </message>
    <message>
        <source>Закінчити блокування зараз? Якщо під ним зараз копіюють файл бази, ця копія буде пошкоджена.</source>
        <translation>Bloklama indi bitirilsin? Əgər onun altında indi baza faylı köçürülürsə, bu nüsxə zədələnəcək.</translation>
    </message>
    <message>
        <source>База даних перебуває під блокуванням резервного копіювання, якого не записала жодна програма (його взято вручну або попередньою версією програми).
Його закінчить адміністратор (SYSDBA) при вході в програму, якщо погодиться.</source>
        <translation>Verilənlər bazası heç bir proqramın qeyd etmədiyi ehtiyat nüsxə bloklaması altındadır (əl ilə və ya proqramın əvvəlki versiyası ilə qoyulub).
Onu administrator (SYSDBA) proqrama girəndə, razı olarsa, bitirəcək.</translation>
    </message>
    <message>
        <source>База даних перебуває під блокуванням резервного копіювання, яке тримає %1.
Блокування закінчиться, коли цей архів буде створено, або коли вхід адміністратора (SYSDBA) в програму виявить, що програми, яка його створює, вже немає.</source>
        <translation>Verilənlər bazası %1 tərəfindən saxlanılan ehtiyat nüsxə bloklaması altındadır.
Bloklama bu arxiv yaradılanda və ya administratorun (SYSDBA) proqrama girişi onu yaradan proqramın artıq olmadığını aşkar edəndə bitəcək.</translation>
    </message>
    <message>
        <source>Таблицю %1 тримають відкритою на іншому робочому місці%2, тому змінити її зараз не можна. Попросіть там зберегти зміни в таблиці й закрити її, тоді повторіть.</source>
        <translation>%1 cədvəli başqa iş yerində açıq saxlanılır%2, ona görə də onu indi dəyişmək olmaz. Orada cədvəldəki dəyişiklikləri saxlamağı və cədvəli bağlamağı xahiş edin, sonra təkrar edin.</translation>
    </message>
    <message>
        <source>Графи таблиці %1 щойно змінили на іншому робочому місці.</source>
        <translation>%1 cədvəlinin sütunları indicə başqa iş yerində dəyişdirildi.</translation>
    </message>
    <message>
        <source>Таблицю %1 зараз змінюють на іншому робочому місці.</source>
        <translation>%1 cədvəli hazırda başqa iş yerində dəyişdirilir.</translation>
    </message>
    <message>
        <source>Таблицю буде показано заново: введіть ці числа ще раз.</source>
        <translation>Cədvəl yenidən göstəriləcək: bu rəqəmləri bir daha daxil edin.</translation>
    </message>
    <message>
        <source>Введіть його ще раз трохи згодом.</source>
        <translation>Onu bir az sonra yenidən daxil edin.</translation>
    </message>
    <message>
        <source>Відновлення не почало роботу над файлом бази: база залишилася такою, як була.</source>
        <translation>Bərpa baza faylı üzərində işə başlamadı: baza olduğu kimi qaldı.</translation>
    </message>
    <message>
        <source>базу даних %1 вказано без папки (псевдонімом), і поряд з нею немає місця для запису; вкажіть у налаштуваннях повний шлях до файлу бази на сервері</source>
        <translation>%1 verilənlər bazası qovluqsuz (təxəllüslə) göstərilib və onun yanında qeyd üçün yer yoxdur; parametrlərdə serverdəki baza faylının tam yolunu göstərin</translation>
    </message>
    <message>
        <source>не вдалося зробити файл %1: %2</source>
        <translation>%1 faylını yaratmaq mümkün olmadı: %2</translation>
    </message>
    <message>
        <source>сервер не повертає базу в звичайний режим</source>
        <translation>server bazanı adi rejimə qaytarmır</translation>
    </message>
    <message>
        <source>інше під&apos;єднання адміністратора весь час займає єдине місце бази в монопольному режимі, і сервер не дає змінити її режим (%1). Закрийте програму на інших комп&apos;ютерах, що працюють під SYSDBA, і запустіть її знову</source>
        <translation>administratorun başqa qoşulması monopol rejimdə bazanın yeganə yerini daim tutur və server onun rejimini dəyişməyə imkan vermir (%1). SYSDBA ilə işləyən digər kompüterlərdə proqramı bağlayın və yenidən başladın</translation>
    </message>
    <message>
        <source>База даних %1 %2, і жодна робота програми не записала, що залишила її так.
Повернути її в звичайний режим може лише адміністратор: запустіть програму під користувачем SYSDBA.</source>
        <translation>%1 verilənlər bazası %2, və proqramın heç bir işi onu belə saxladığını qeyd etməyib.
Onu adi rejimə yalnız administrator qaytara bilər: proqramı SYSDBA istifadəçisi ilə başladın.</translation>
    </message>
    <message>
        <source>База даних %1 %2, і жодна робота програми не записала, що залишила її так.
Можливо, адміністратор зробив це навмисно, або на іншому комп&apos;ютері зараз виконується корегування чи оновлення старішою версією програми.
Повернути базу в звичайний режим?</source>
        <translation>%1 verilənlər bazası %2, və proqramın heç bir işi onu belə saxladığını qeyd etməyib.
Bəlkə administrator bunu qəsdən edib, və ya başqa kompüterdə indi proqramın köhnə versiyası ilə düzəliş və ya yeniləmə aparılır.
Bazanı adi rejimə qaytarmaq?</translation>
    </message>
    <message>
        <source>Не вдалося записати, що починається ця робота з базою даних%1: %2
Роботу не виконано, базу даних не змінено.</source>
        <translation>Bu işin verilənlər bazası ilə başladığını qeyd etmək mümkün olmadı%1: %2
İş yerinə yetirilmədi, verilənlər bazası dəyişdirilmədi.</translation>
    </message>
    <message>
        <source>Корегування зупинено перед відновленням бази з копії: база даних вже не в тому стані, в якому її залишила копія (її повернули в звичайний режим, або зник запис про це корегування).
Відновлення втратило б те, що записали після копії. Базу даних залишено такою, як є.</source>
        <translation>Bazanın nüsxədən bərpasından əvvəl düzəliş dayandırıldı: verilənlər bazası artıq nüsxənin onu saxladığı vəziyyətdə deyil (onu adi rejimə qaytarıblar və ya bu düzəliş haqqında qeyd itib).
Bərpa nüsxədən sonra yazılanları itirərdi. Verilənlər bazası olduğu kimi saxlanıldı.</translation>
    </message>
    <message>
        <source>не вдалося створити файл %1</source>
        <translation>%1 faylını yaratmaq mümkün olmadı</translation>
    </message>
    <message>
        <source>файл %1 не читається</source>
        <translation>%1 faylı oxunmur</translation>
    </message>
</context>
<context>
    <name>ReportColumns</name>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Роз. код</source>
        <translation>Kəs. kodu</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Обл. код</source>
        <translation>Reg. kodu</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Гр. код</source>
        <translation>Qr. kodu</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Тер. код</source>
        <translation>Ər. kodu</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>ЛПЗ код</source>
        <translation>TM kodu</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Підр. код</source>
        <translation>Bölmə kodu</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Л-знач.</source>
        <translation>Sol qiym.</translation>
    </message>
    <message>
        <source>П-знач.</source>
        <translation>Sağ qiym.</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Fərq</translation>
    </message>
</context>
<context>
    <name>SectionsTree</name>
    <message>
        <source>Розрізи</source>
        <translation>Kəsiklər</translation>
    </message>
</context>
<context>
    <name>SelectionPanel</name>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Kəsiklər</translation>
    </message>
    <message>
        <source>Область, група, територія, ЛПЗ</source>
        <translation>Region, qrup, ərazi, tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Позначити 0-ві розрізи</source>
        <translation>0-cı kəsikləri qeyd et</translation>
    </message>
    <message>
        <source>Конфігурація дерева таблиць</source>
        <translation>Cədvəllər ağacının konfiqurasiyası</translation>
    </message>
    <message>
        <source>Конфігурація дерева розрізів</source>
        <translation>Kəsiklər ağacının konfiqurasiyası</translation>
    </message>
    <message>
        <source>Конфігурація дерева ЛПУ</source>
        <translation>Tibb müəssisələri ağacının konfiqurasiyası</translation>
    </message>
    <message>
        <source>Показувати</source>
        <translation>Göstər</translation>
    </message>
</context>
<context>
    <name>TEditColumns</name>
    <message>
        <source>Фіксовані стовпці: Коди реквізитів, &quot;№ п/п&quot;, &quot;Найменування&quot;</source>
        <translation>Sabit sütunlar: Rekvizit kodları, &quot;№ п/п&quot;, &quot;Adı&quot;</translation>
    </message>
    <message>
        <source>Коди реквізитів</source>
        <translation>Rekvizit kodları</translation>
    </message>
    <message>
        <source>Назви реквізитів</source>
        <translation>Rekvizit adları</translation>
    </message>
    <message>
        <source>Дані</source>
        <translation>Verilənlər</translation>
    </message>
    <message>
        <source>Настройка списку стовпців</source>
        <translation>Sütunlar siyahısının tənzimlənməsi</translation>
    </message>
    <message>
        <source>Показувати стовпці</source>
        <translation>Sütunları göstər</translation>
    </message>
    <message>
        <source>ст. </source>
        <translation>süt. </translation>
    </message>
</context>
<context>
    <name>TFHelp</name>
    <message>
        <source>Допомога</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>TSelectLPUType</name>
    <message>
        <source>Вибір типів ЛПЗ</source>
        <translation>Tibb müəssisəsi növlərinin seçimi</translation>
    </message>
</context>
<context>
    <name>TSelectPodrType</name>
    <message>
        <source>Вибір типів Підрозділів</source>
        <translation>Bölmə növlərinin seçimi</translation>
    </message>
</context>
<context>
    <name>TableCombos</name>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
</context>
<context>
    <name>TfrmModal</name>
    <message>
        <source>Збілшити шрифт дерев</source>
        <translation>Ağacların şriftini böyüt</translation>
    </message>
    <message>
        <source>Зменшити шрифт дерев</source>
        <translation>Ağacların şriftini kiçilt</translation>
    </message>
</context>
<context>
    <name>TypeChooser</name>
    <message>
        <source>Вибрати всі</source>
        <translation>Hamısını seç</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Прийняти</source>
        <translation>Qəbul et</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
</context>
<context>
    <name>breakdown::TControlDataTables</name>
    <message>
        <source>Роки:</source>
        <translation>İllər:</translation>
    </message>
    <message>
        <source>Контроль наявності інформації</source>
        <translation>Məlumatın mövcudluğuna nəzarət</translation>
    </message>
    <message>
        <source>Формувати</source>
        <translation>Formalaşdır</translation>
    </message>
    <message>
        <source>Сформувати звіт про наявність інформації</source>
        <translation>Məlumatın mövcudluğu haqqında hesabat formalaşdır</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Звіт в файл</source>
        <translation>Hesabat fayla</translation>
    </message>
    <message>
        <source>Попередній перегляд</source>
        <translation>İlkin baxış</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>Показувати фільтр</source>
        <translation>Süzgəci göstər</translation>
    </message>
    <message>
        <source>Режими</source>
        <translation>Rejimlər</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Дані</source>
        <translation>Verilənlər</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>Рядки з даними</source>
        <translation>Verilənli sətirlər</translation>
    </message>
    <message>
        <source>Звіт. рік: </source>
        <translation>Hes. ili: </translation>
    </message>
    <message>
        <source>Оберіть необхідні таблиці!</source>
        <translation>Lazımi cədvəlləri seçin!</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ!</source>
        <translation>Lazımi tibb müəssisələrini seçin!</translation>
    </message>
    <message>
        <source>Зачекайте...</source>
        <translation>Gözləyin...</translation>
    </message>
</context>
<context>
    <name>breakdown::TRTables</name>
    <message>
        <source>Формувати</source>
        <translation>Formalaşdır</translation>
    </message>
    <message>
        <source>Формувати таблицю на екран</source>
        <translation>Cədvəli ekrana formalaşdır</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Fayla formalaşdır</translation>
    </message>
    <message>
        <source>Формувати таблиці в файл</source>
        <translation>Cədvəlləri fayla formalaşdır</translation>
    </message>
    <message>
        <source>Звіт. рік:</source>
        <translation>Hes. ili:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Kəsik:</translation>
    </message>
    <message>
        <source>Рівень даних:</source>
        <translation>Verilənlər səviyyəsi:</translation>
    </message>
    <message>
        <source>Таблиця </source>
        <translation>Cədvəl </translation>
    </message>
    <message>
        <source> відсутня!</source>
        <translation> yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці </source>
        <translation>Cədvəldə verilənlər yoxdur </translation>
    </message>
    <message>
        <source>Не вдається сформувати таблицю!</source>
        <translation>Cədvəli formalaşdırmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Початок формування розроблювальних таблиць.</source>
        <translation>İşləmə cədvəllərinin formalaşdırılmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Формування розроблювальної таблиці...</source>
        <translation>İşləmə cədvəli formalaşdırılır...</translation>
    </message>
    <message>
        <source>Друк таблиці в файл...</source>
        <translation>Cədvəl fayla çap edilir...</translation>
    </message>
    <message>
        <source>Не вдається прочитати дерево установ!</source>
        <translation>Müəssisələr ağacını oxumaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Розроблювальні таблиці</source>
        <translation>İşləmə cədvəlləri</translation>
    </message>
</context>
<context>
    <name>control::RuleDialog</name>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Tibb müəssisələrinin növləri</translation>
    </message>
    <message>
        <source>Типи підрозділів</source>
        <translation>Bölmələrin növləri</translation>
    </message>
    <message>
        <source>Для рівнів</source>
        <translation>Səviyyələr üçün</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Şərh</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Потрібно вибрати таблицю!</source>
        <translation>Cədvəl seçmək lazımdır!</translation>
    </message>
</context>
<context>
    <name>control::TEditConG</name>
    <message>
        <source>Алгоритми контролів</source>
        <translation>Nəzarət alqoritmləri</translation>
    </message>
    <message>
        <source>Протокол перевірки</source>
        <translation>Yoxlama protokolu</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Baxış</translation>
    </message>
    <message>
        <source>Потабличний друк</source>
        <translation>Cədvəl-cədvəl çap</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Süzgəc</translation>
    </message>
    <message>
        <source>Всі записи</source>
        <translation>Bütün yazılar</translation>
    </message>
    <message>
        <source>Параметри фільтрації</source>
        <translation>Süzgəc parametrləri</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Yoxlama</translation>
    </message>
    <message>
        <source>Синтаксична перевірка</source>
        <translation>Sintaksis yoxlaması</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
</context>
<context>
    <name>control::TFilterOpt</name>
    <message>
        <source>Параметри фільтрації</source>
        <translation>Süzgəc parametrləri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Таблиця і П-вираз</source>
        <translation>Cədvəl və sağ ifadə</translation>
    </message>
    <message>
        <source>П-вираз</source>
        <translation>Sağ ifadə</translation>
    </message>
</context>
<context>
    <name>control::TdlgSyntaxCheckOptions</name>
    <message>
        <source>Синтаксична перевірка</source>
        <translation>Sintaksis yoxlaması</translation>
    </message>
    <message>
        <source>Перевірити алгоритми контролів</source>
        <translation>Nəzarət alqoritmlərini yoxla</translation>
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
        <translation>Sintaksis xətası</translation>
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
        <translation>Yeniləmə</translation>
    </message>
    <message>
        <source>Зачекайте, іде оновлення</source>
        <translation>Gözləyin, yeniləmə gedir</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Невірно вказано параметри!</source>
        <translation>Parametrlər yanlış göstərilib!</translation>
    </message>
    <message>
        <source>Поновлення програмного комплексу не пройшло!</source>
        <translation>Proqram kompleksinin yenilənməsi alınmadı!</translation>
    </message>
</context>
<context>
    <name>directories::DirectoryPage</name>
    <message>
        <source>Новий</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Увага!<byte value="xd"/>
По даній команді буде вилучено %1 обраних записів.<byte value="xd"/>
Перед видаленням, рекомендовано зробити резервування бази.<byte value="xd"/>
<byte value="xd"/>
Вилучити всі обрані записи?</source>
        <translation>Diqqət!<byte value="xd"/>
Bu əmrlə %1 seçilmiş yazı silinəcək.<byte value="xd"/>
Silməzdən əvvəl bazanın ehtiyat nüsxəsini çıxarmaq tövsiyə olunur.<byte value="xd"/>
<byte value="xd"/>
Bütün seçilmiş yazılar silinsin?</translation>
    </message>
</context>
<context>
    <name>directories::DirectoryWindow</name>
    <message>
        <source>Вибрати</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Копія</source>
        <translation>Surət</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Dəyiş</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Süzgəci ləğv et</translation>
    </message>
    <message>
        <source>Фільтрація записів</source>
        <translation>Yazıların süzülməsi</translation>
    </message>
    <message>
        <source>Показувати фільтр</source>
        <translation>Süzgəci göstər</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Alətlər paneli</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>Кількість записів</source>
        <translation>Yazıların sayı</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Вилучити всі</source>
        <translation>Hamısını sil</translation>
    </message>
    <message>
        <source>Табличне редагування</source>
        <translation>Cədvəl şəklində redaktə</translation>
    </message>
    <message>
        <source>Експортувати поточний запис...</source>
        <translation>Cari yazını ixrac et...</translation>
    </message>
    <message>
        <source>Експортувати записи...</source>
        <translation>Yazıları ixrac et...</translation>
    </message>
    <message>
        <source>Експортувати записи довідника</source>
        <translation>Məlumat kitabçasının yazılarını ixrac et</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Redaktə</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Сервіс</source>
        <translation>Xidmət</translation>
    </message>
    <message>
        <source>Виберіть необхідну вкладку!</source>
        <translation>Lazımi vərəqəni seçin!</translation>
    </message>
</context>
<context>
    <name>directories::FormulaGrid</name>
    <message>
        <source>Відсутній в довіднику</source>
        <translation>Məlumat kitabçasında yoxdur</translation>
    </message>
    <message>
        <source>Потабличний друк показників</source>
        <translation>Göstəricilərin cədvəl-cədvəl çapı</translation>
    </message>
    <message>
        <source>Довідник показників</source>
        <translation>Göstəricilər məlumat kitabçası</translation>
    </message>
</context>
<context>
    <name>directories::LookupBox</name>
    <message>
        <source>Вибрати з довідника</source>
        <translation>Məlumat kitabçasından seç</translation>
    </message>
</context>
<context>
    <name>directories::NetworkBrowser</name>
    <message>
        <source>Всі</source>
        <translation>Hamısı</translation>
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
        <translation>Tabe düyünlər köhnə kod altında qalacaq və ağacdan itəcək.<byte value="xd"/>
Kod dəyişdirilsin?</translation>
    </message>
</context>
<context>
    <name>directories::RecordDialog</name>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Неприпустиме значення: %1</source>
        <translation>Yolverilməz qiymət: %1</translation>
    </message>
</context>
<context>
    <name>directories::TColumnSprGroupEditFrm</name>
    <message>
        <source>Групове редагування довідника назв стовпців</source>
        <translation>Sütun adları məlumat kitabçasının qrup şəklində redaktəsi</translation>
    </message>
    <message>
        <source>Ширина дисплей</source>
        <translation>En ekran</translation>
    </message>
    <message>
        <source>Ширина (друк)</source>
        <translation>En (çap)</translation>
    </message>
    <message>
        <source>Кількість десятинних</source>
        <translation>Onluq rəqəmlərin</translation>
    </message>
    <message>
        <source>знаків для друку</source>
        <translation>çap üçün sayı</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Треба змінити хоча б одне поле!</source>
        <translation>Heç olmasa bir sahəni dəyişmək lazımdır!</translation>
    </message>
</context>
<context>
    <name>directories::TEditCol</name>
    <message>
        <source>Назви стовпців</source>
        <translation>Sütun adları</translation>
    </message>
    <message>
        <source>Всі записи</source>
        <translation>Bütün yazılar</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Süzgəc</translation>
    </message>
    <message>
        <source>Змінити групу</source>
        <translation>Qrupu dəyiş</translation>
    </message>
    <message>
        <source>Ширина стовпців</source>
        <translation>Sütunların eni</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
</context>
<context>
    <name>directories::TEditColWidth</name>
    <message>
        <source>Невірно задана фіксована ширина стовпців для дисплея!</source>
        <translation>Ekran üçün sütunların sabit eni yanlış verilib!</translation>
    </message>
    <message>
        <source>Невірно задана фіксована ширина стовпців для друку!</source>
        <translation>Çap üçün sütunların sabit eni yanlış verilib!</translation>
    </message>
    <message>
        <source>Ширина стовпців</source>
        <translation>Sütunların eni</translation>
    </message>
    <message>
        <source>Ширина стовпців для дисплея (знаків)</source>
        <translation>Ekran üçün sütunların eni (simvol)</translation>
    </message>
    <message>
        <source>Для дисплея</source>
        <translation>Ekran üçün</translation>
    </message>
    <message>
        <source>Ширина стовпців для друку (знаків)</source>
        <translation>Çap üçün sütunların eni (simvol)</translation>
    </message>
    <message>
        <source>Для друку</source>
        <translation>Çap üçün</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Hesabla</translation>
    </message>
    <message>
        <source>Фіксована</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Пропорційна</source>
        <translation>Mütənasib</translation>
    </message>
    <message>
        <source>Установити ширину стовпців для</source>
        <translation>Sütunların enini təyin et:</translation>
    </message>
    <message>
        <source>поточної таблиці</source>
        <translation>cari cədvəl üçün</translation>
    </message>
    <message>
        <source>поточної форми</source>
        <translation>cari forma üçün</translation>
    </message>
    <message>
        <source>всіх форм</source>
        <translation>bütün formalar üçün</translation>
    </message>
    <message>
        <source>Не вдалось установити ширину стовпців!</source>
        <translation>Sütunların enini təyin etmək mümkün olmadı!</translation>
    </message>
</context>
<context>
    <name>directories::TEditCol_Ed</name>
    <message>
        <source>Зентрав - Назви стовпців</source>
        <translation>Zentrav - Sütun adları</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>№ стовпця</source>
        <translation>Sütun №</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Ширина (дисплей)</source>
        <translation>En (ekran)</translation>
    </message>
    <message>
        <source>Ширина (друк)</source>
        <translation>En (çap)</translation>
    </message>
    <message>
        <source>К-ть дес. знаків для друку</source>
        <translation>Çap üçün onluq rəqəmlərin sayı</translation>
    </message>
</context>
<context>
    <name>directories::TEditForms</name>
    <message>
        <source>Довідник форм</source>
        <translation>Formalar məlumat kitabçası</translation>
    </message>
</context>
<context>
    <name>directories::TEditForms_Ed</name>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>directories::TEditGrup_Ed</name>
    <message>
        <source>Групи</source>
        <translation>Qruplar</translation>
    </message>
    <message>
        <source>Код групи</source>
        <translation>Qrupun kodu</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Qrupun adı</translation>
    </message>
</context>
<context>
    <name>directories::TEditLPZ</name>
    <message>
        <source>Довідник ЛПЗ</source>
        <translation>Tibb müəssisələri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Структура</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Конфігурація дерева ЛПУ</source>
        <translation>Tibb müəssisələri ağacının konfiqurasiyası</translation>
    </message>
    <message>
        <source>Встановити типи для ЛПЗ</source>
        <translation>Tibb müəssisələri üçün növləri təyin et</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>По даній команді, для установ у яких не встановлений тип ЛПЗ, буде встановлен даний тип на основі коду ЛПЗ.<byte value="xd"/>
Виконати команду?</source>
        <translation>Bu əmrlə tibb müəssisəsi növü təyin edilməmiş müəssisələr üçün tibb müəssisəsinin kodu əsasında bu növ təyin ediləcək.<byte value="xd"/>
Əmr icra edilsin?</translation>
    </message>
</context>
<context>
    <name>directories::TEditLPZ_Ed</name>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Назва в програмі</source>
        <translation>Proqramdakı adı</translation>
    </message>
    <message>
        <source>Використовується в інтерфейсі програми та в звітах</source>
        <translation>Proqramın interfeysində və hesabatlarda istifadə olunur</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>(для сортування вузлів дерева ЛПЗ за даним номером)</source>
        <translation>(tibb müəssisələri ağacının düyünlərini bu nömrəyə görə çeşidləmək üçün)</translation>
    </message>
    <message>
        <source>Код ЄДРПОУ</source>
        <translation>VÖEN kodu</translation>
    </message>
    <message>
        <source>Повна назва</source>
        <translation>Tam adı</translation>
    </message>
    <message>
        <source>Скорочена назва</source>
        <translation>Qısa adı</translation>
    </message>
    <message>
        <source>Підпорядкування</source>
        <translation>Tabelik</translation>
    </message>
    <message>
        <source>Форма власності</source>
        <translation>Mülkiyyət forması</translation>
    </message>
    <message>
        <source>Примітка</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Тип ЛПЗ</source>
        <translation>Tibb müəssisəsinin növü</translation>
    </message>
    <message>
        <source>Код ЛПЗ</source>
        <translation>Tibb müəssisəsinin kodu</translation>
    </message>
    <message>
        <source>Обласні</source>
        <translation>Regional</translation>
    </message>
    <message>
        <source>Районі</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Міські</source>
        <translation>Şəhər</translation>
    </message>
    <message>
        <source>Селищна, сільська рада</source>
        <translation>Qəsəbə, kənd şurası</translation>
    </message>
    <message>
        <source>Рівні надання медичної допомоги закладом охорони здоров’я</source>
        <translation>Səhiyyə müəssisəsinin tibbi yardım göstərmə səviyyələri</translation>
    </message>
    <message>
        <source>Первинна ланка медичної допомоги</source>
        <translation>Tibbi yardımın ilkin həlqəsi</translation>
    </message>
    <message>
        <source>Вторинна (спеціалізована) ланка медичної допомоги</source>
        <translation>Tibbi yardımın ikinci (ixtisaslaşdırılmış) həlqəsi</translation>
    </message>
    <message>
        <source>Третинна (високоспеціалізована) ланка медичної допомоги</source>
        <translation>Tibbi yardımın üçüncü (yüksək ixtisaslaşdırılmış) həlqəsi</translation>
    </message>
</context>
<context>
    <name>directories::TEditLpzType</name>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Tibb müəssisələrinin növləri</translation>
    </message>
</context>
<context>
    <name>directories::TEditLpzType_Ed</name>
    <message>
        <source>Типи ЛПЗ</source>
        <translation>Tibb müəssisələrinin növləri</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>directories::TEditObl_Ed</name>
    <message>
        <source>Області</source>
        <translation>Regionlar</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>directories::TEditPodr_Ed</name>
    <message>
        <source>Підрозділи</source>
        <translation>Bölmələr</translation>
    </message>
    <message>
        <source>Код підрозділу</source>
        <translation>Bölmənin kodu</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Тип підрозділу</source>
        <translation>Bölmənin növü</translation>
    </message>
    <message>
        <source>Вибрати з довідника</source>
        <translation>Məlumat kitabçasından seç</translation>
    </message>
</context>
<context>
    <name>directories::TEditPodrazdType</name>
    <message>
        <source>Тип підрозділу</source>
        <translation>Bölmənin növü</translation>
    </message>
</context>
<context>
    <name>directories::TEditPodrazdType_Ed</name>
    <message>
        <source>Типи підрозділу</source>
        <translation>Bölmə növləri</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>directories::TEditPok</name>
    <message>
        <source>Довідник алгоритмів розрахунку показників</source>
        <translation>Göstəricilərin hesablanma alqoritmləri məlumat kitabçası</translation>
    </message>
    <message>
        <source>Дерево показників</source>
        <translation>Göstəricilər ağacı</translation>
    </message>
    <message>
        <source>Таблиці зліва направо</source>
        <translation>Cədvəllər soldan sağa</translation>
    </message>
    <message>
        <source>Такий показник вже існує.</source>
        <translation>Belə göstərici artıq mövcuddur.</translation>
    </message>
    <message>
        <source>Макет</source>
        <translation>Maket</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Макет/показники</source>
        <translation>Maket/göstəricilər</translation>
    </message>
    <message>
        <source>Потабличний друк</source>
        <translation>Cədvəl-cədvəl çap</translation>
    </message>
    <message>
        <source>Синхронізація фільтрів</source>
        <translation>Süzgəclərin sinxronlaşdırılması</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Süzgəc</translation>
    </message>
    <message>
        <source>Кількість рядків</source>
        <translation>Sətirlərin sayı</translation>
    </message>
    <message>
        <source>Кількість формул</source>
        <translation>Düsturların sayı</translation>
    </message>
    <message>
        <source>Таблиці зверху вниз</source>
        <translation>Cədvəllər yuxarıdan aşağı</translation>
    </message>
    <message>
        <source>Довідник показників</source>
        <translation>Göstəricilər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Виберіть необхідну таблицю!</source>
        <translation>Lazımi cədvəli seçin!</translation>
    </message>
</context>
<context>
    <name>directories::TEditPokPmaket_Ed</name>
    <message>
        <source>Макет</source>
        <translation>Maket</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>Sətir №</translation>
    </message>
    <message>
        <source>Таблиця розшифровки</source>
        <translation>Açıqlama cədvəli</translation>
    </message>
    <message>
        <source>№ рядка розшифровки</source>
        <translation>Açıqlama sətrinin №</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Не обрано</source>
        <translation>Seçilməyib</translation>
    </message>
    <message>
        <source>Рядок</source>
        <translation>Sətir</translation>
    </message>
</context>
<context>
    <name>directories::TEditPokSPPOK_Ed</name>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>№ показника</source>
        <translation>Göstərici №</translation>
    </message>
    <message>
        <source>Чисельник</source>
        <translation>Surət</translation>
    </message>
    <message>
        <source>Знаменник</source>
        <translation>Məxrəc</translation>
    </message>
    <message>
        <source>Множник</source>
        <translation>Vuruq</translation>
    </message>
</context>
<context>
    <name>directories::TEditRaz</name>
    <message>
        <source>Довідник розрізів</source>
        <translation>Kəsiklər məlumat kitabçası</translation>
    </message>
</context>
<context>
    <name>directories::TEditRaz_Ed</name>
    <message>
        <source>Розрізи</source>
        <translation>Kəsiklər</translation>
    </message>
    <message>
        <source>Код форми</source>
        <translation>Formanın kodu</translation>
    </message>
    <message>
        <source>Не обрано</source>
        <translation>Seçilməyib</translation>
    </message>
    <message>
        <source>Код розрізу</source>
        <translation>Kəsiyin kodu</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>directories::TEditSras</name>
    <message>
        <source>Назви рядків</source>
        <translation>Sətir adları</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Süzgəc</translation>
    </message>
</context>
<context>
    <name>directories::TEditSras_Ed</name>
    <message>
        <source>Назви рядків</source>
        <translation>Sətir adları</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>Sətir №</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Показувати першим</source>
        <translation>Birinci göstər</translation>
    </message>
</context>
<context>
    <name>directories::TEditTableRowColumn</name>
    <message>
        <source>Таблиці, назви рядків та стовпців</source>
        <translation>Cədvəllər, sətir və sütun adları</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Sətirlər</translation>
    </message>
    <message>
        <source>Стовпці</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Фiльтр</source>
        <translation>Süzgəc</translation>
    </message>
    <message>
        <source>Змінити групу таблиць</source>
        <translation>Cədvəllər qrupunu dəyiş</translation>
    </message>
    <message>
        <source>Розрахувати орієнтацію сторінок для таблиць</source>
        <translation>Cədvəllər üçün səhifələrin oriyentasiyasını hesabla</translation>
    </message>
    <message>
        <source>Друк таблиці звіту</source>
        <translation>Hesabat cədvəlinin çapı</translation>
    </message>
</context>
<context>
    <name>directories::TEditTables</name>
    <message>
        <source>Довідник таблиць</source>
        <translation>Cədvəllər məlumat kitabçası</translation>
    </message>
    <message>
        <source>Змінити групу</source>
        <translation>Qrupu dəyiş</translation>
    </message>
    <message>
        <source>Орієнтація сторінок</source>
        <translation>Səhifələrin oriyentasiyası</translation>
    </message>
    <message>
        <source>Підбір орієнтації сторінок</source>
        <translation>Səhifələrin oriyentasiyasının seçilməsi</translation>
    </message>
</context>
<context>
    <name>directories::TEditTables_Ed</name>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Параметри сторінки друку</source>
        <translation>Çap səhifəsinin parametrləri</translation>
    </message>
    <message>
        <source>Структура</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Кількість рядків</source>
        <translation>Sətirlərin sayı</translation>
    </message>
    <message>
        <source>Кількість граф</source>
        <translation>Qrafaların sayı</translation>
    </message>
    <message>
        <source>Довжина графи</source>
        <translation>Qrafanın uzunluğu</translation>
    </message>
    <message>
        <source>Кіль-ть десяткових знаків</source>
        <translation>Onluq rəqəmlərin sayı</translation>
    </message>
    <message>
        <source>Розшифровка граф</source>
        <translation>Qrafaların açıqlaması</translation>
    </message>
    <message>
        <source>Розшифровка рядків</source>
        <translation>Sətirlərin açıqlaması</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для дисплея (знаків)</source>
        <translation>Ekran üçün sətirlərin açıqlaması sütunlarının eni (simvol)</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для друку (знаків)</source>
        <translation>Çap üçün sətirlərin açıqlaması sütunlarının eni (simvol)</translation>
    </message>
    <message>
        <source>Номера рядків</source>
        <translation>Sətirlərin nömrələri</translation>
    </message>
    <message>
        <source>Перекодування</source>
        <translation>Yenidən kodlaşdırma</translation>
    </message>
    <message>
        <source>Якщо відмічено, то номера рядків такі: 1.0, 5.3, 10.28.<byte value="xd"/>
Якщо не відмічено, то: 1, 2, 28.</source>
        <translation>Qeyd olunubsa, sətirlərin nömrələri belədir: 1.0, 5.3, 10.28.<byte value="xd"/>
Qeyd olunmayıbsa: 1, 2, 28.</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Розрахунок всіх граф (1 рік)</source>
        <translation>Bütün qrafaların hesablanması (1 il)</translation>
    </message>
    <message>
        <source>Для розрахунку показників за 2 роки - необхідно зняти відмітку.<byte value="xd"/>
 <byte value="xd"/>
У даному випадку парні графи (2, 4, 6...) будуть розраховуватися відповідно довідника Алгоритмів розрахунку показників. А непарні (1, 3, 5...) будуть копіюватись з парних граф минулого року (наприклад графа 1 минулого року буде скопійована в графу 2 поточного року).<byte value="xd"/>
 <byte value="xd"/>
У довіднику Алгоритмів розрахунку показників, повинно бути описано у два рази менше граф ніж в даному довіднику таблиць, так як друга половина буде копіюватися з минулого року.</source>
        <translation>Göstəriciləri 2 il üzrə hesablamaq üçün qeydi götürmək lazımdır.<byte value="xd"/>
 <byte value="xd"/>
Bu halda cüt qrafalar (2, 4, 6...) Göstəricilərin hesablanma alqoritmləri məlumat kitabçasına uyğun hesablanacaq. Tək qrafalar (1, 3, 5...) isə keçən ilin cüt qrafalarından köçürüləcək (məsələn, keçən ilin 1-ci qrafası cari ilin 2-ci qrafasına köçürüləcək).<byte value="xd"/>
 <byte value="xd"/>
Göstəricilərin hesablanma alqoritmləri məlumat kitabçasında bu cədvəllər məlumat kitabçasındakından iki dəfə az qrafa təsvir edilməlidir, çünki ikinci yarı keçən ildən köçürüləcək.</translation>
    </message>
    <message>
        <source>Рядки заголовків</source>
        <translation>Başlıq sətirləri</translation>
    </message>
    <message>
        <source>Заголовок 1</source>
        <translation>Başlıq 1</translation>
    </message>
    <message>
        <source>Заголовок 2</source>
        <translation>Başlıq 2</translation>
    </message>
    <message>
        <source>Заголовок 3</source>
        <translation>Başlıq 3</translation>
    </message>
    <message>
        <source>Заголовок 4</source>
        <translation>Başlıq 4</translation>
    </message>
    <message>
        <source>Реквізити</source>
        <translation>Rekvizitlər</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Код, Назва</source>
        <translation>Kod, Ad</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Роз’яснення</source>
        <translation>İzahat</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Haşiyələr (sm)</translation>
    </message>
    <message>
        <source>Верхнє</source>
        <translation>Yuxarı</translation>
    </message>
    <message>
        <source>Нижнє</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Ліве</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Праве</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Розмір</source>
        <translation>Ölçü</translation>
    </message>
</context>
<context>
    <name>directories::TEditTer_Ed</name>
    <message>
        <source>Території</source>
        <translation>Ərazilər</translation>
    </message>
    <message>
        <source>Код території</source>
        <translation>Ərazinin kodu</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>directories::TTableGroupEditForm</name>
    <message>
        <source>Групове редагування довідника таблиць</source>
        <translation>Cədvəllər məlumat kitabçasının qrup şəklində redaktəsi</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для дисплея (знаків)</source>
        <translation>Ekran üçün sətirlərin açıqlaması sütunlarının eni (simvol)</translation>
    </message>
    <message>
        <source>Ширина стовбців розшифровки рядків для друку (знаків)</source>
        <translation>Çap üçün sətirlərin açıqlaması sütunlarının eni (simvol)</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Структура</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Кількість рядків</source>
        <translation>Sətirlərin sayı</translation>
    </message>
    <message>
        <source>Кількість граф</source>
        <translation>Qrafaların sayı</translation>
    </message>
    <message>
        <source>Довжина графи</source>
        <translation>Qrafanın uzunluğu</translation>
    </message>
    <message>
        <source>Кіль-ть десяткових знаків</source>
        <translation>Onluq rəqəmlərin sayı</translation>
    </message>
    <message>
        <source>Розшифровка граф</source>
        <translation>Qrafaların açıqlaması</translation>
    </message>
    <message>
        <source>Розшифровка рядків</source>
        <translation>Sətirlərin açıqlaması</translation>
    </message>
    <message>
        <source>Перекодування</source>
        <translation>Yenidən kodlaşdırma</translation>
    </message>
    <message>
        <source>Розрахунок всіх граф</source>
        <translation>Bütün qrafaların hesablanması</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Найменування</source>
        <translation>Adı</translation>
    </message>
    <message>
        <source>Параметри сторінки друку</source>
        <translation>Çap səhifəsinin parametrləri</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Haşiyələr (sm)</translation>
    </message>
    <message>
        <source>Верхнє</source>
        <translation>Yuxarı</translation>
    </message>
    <message>
        <source>Нижнє</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Ліве</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Праве</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Розмір</source>
        <translation>Ölçü</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>Треба змінити хоча б одне поле!</source>
        <translation>Heç olmasa bir sahəni dəyişmək lazımdır!</translation>
    </message>
</context>
<context>
    <name>directories::TableDirectoryWindow</name>
    <message>
        <source>Дерево таблиць</source>
        <translation>Cədvəllər ağacı</translation>
    </message>
    <message>
        <source>Візуалізація таблиці</source>
        <translation>Cədvəlin vizuallaşdırılması</translation>
    </message>
</context>
<context>
    <name>directories::TableTree</name>
    <message>
        <source>Конфігурація дерева таблиць</source>
        <translation>Cədvəllər ağacının konfiqurasiyası</translation>
    </message>
</context>
<context>
    <name>directories::TableVisualisation</name>
    <message>
        <source>Помилка при виконанні запиту!<byte value="xd"/>Код помилки: </source>
        <translation>Sorğu icra edilərkən xəta!<byte value="xd"/>Xətanın kodu: </translation>
    </message>
</context>
<context>
    <name>directories::TablesPage</name>
    <message>
        <source>Ви дійсно бажаєте виконати розрахунок орієнтації сторінок?</source>
        <translation>Səhifələrin oriyentasiyasının hesablanmasını həqiqətən icra etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Не вдається виконати розрахунок орієнтації сторінок!</source>
        <translation>Səhifələrin oriyentasiyasının hesablanmasını icra etmək mümkün deyil!</translation>
    </message>
</context>
<context>
    <name>directories::Tdrop_down_form_prototype</name>
    <message>
        <source>Вибрати</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
</context>
<context>
    <name>directories::TypesWindow</name>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
</context>
<context>
    <name>entry::ChartPage</name>
    <message>
        <source>Збереження зображення...</source>
        <translation>Şəkil yadda saxlanılır...</translation>
    </message>
    <message>
        <source>jpg-формат</source>
        <translation>jpg formatı</translation>
    </message>
    <message>
        <source>Не вдалося зберегти зображення: %1</source>
        <translation>Şəkli yadda saxlamaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Рядки таблиці; позначені показано на графіку</source>
        <translation>Cədvəlin sətirləri; qeyd olunanlar qrafikdə göstərilir</translation>
    </message>
    <message>
        <source>&amp;Рядки</source>
        <translation>&amp;Sətirlər</translation>
    </message>
    <message>
        <source>Рів&amp;ень даних</source>
        <translation>&amp;Verilənlər səviyyəsi</translation>
    </message>
    <message>
        <source>&amp;Графа</source>
        <translation>&amp;Qrafa</translation>
    </message>
    <message>
        <source>Лінії</source>
        <translation>Xətlər</translation>
    </message>
    <message>
        <source>Стовпці</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Кругова</source>
        <translation>Dairəvi</translation>
    </message>
    <message>
        <source>Картограма</source>
        <translation>Kartoqram</translation>
    </message>
    <message>
        <source>&amp;Тип графіку</source>
        <translation>Qrafikin &amp;növü</translation>
    </message>
    <message>
        <source>Параметри графіка</source>
        <translation>Qrafikin parametrləri</translation>
    </message>
    <message>
        <source>Зберегти зображення</source>
        <translation>Şəkli yadda saxla</translation>
    </message>
    <message>
        <source>Друк графіка</source>
        <translation>Qrafikin çapı</translation>
    </message>
    <message>
        <source>Параметри картограми</source>
        <translation>Kartoqramın parametrləri</translation>
    </message>
    <message>
        <source>Друк картограми</source>
        <translation>Kartoqramın çapı</translation>
    </message>
    <message>
        <source>Shift і перетягування мишею повертають карту, Ctrl і перетягування змінюють масштаб</source>
        <translation>Shift və siçanla dartmaq xəritəni fırladır, Ctrl və dartmaq miqyası dəyişir</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Райони і міста</source>
        <translation>Rayonlar və şəhərlər</translation>
    </message>
    <message>
        <source>Node Data is nil!</source>
        <translation>Node Data is nil!</translation>
    </message>
    <message>
        <source>Необхідно обрати Україну або область.</source>
        <translation>Ukraynanı və ya regionu seçmək lazımdır.</translation>
    </message>
    <message>
        <source>Збереження</source>
        <translation>Yadda saxlama</translation>
    </message>
    <message>
        <source>Помилка при збереженні файлу картограми!</source>
        <translation>Kartoqram faylı yadda saxlanarkən xəta!</translation>
    </message>
    <message>
        <source>Не вдається почати друк.</source>
        <translation>Çapa başlamaq mümkün deyil.</translation>
    </message>
</context>
<context>
    <name>entry::ChartPicture</name>
    <message>
        <source>Значення понад максимум осі (%1) обрізано: найбільше %2</source>
        <translation>Oxun maksimumundan (%1) böyük qiymətlər kəsilib: ən böyüyü %2</translation>
    </message>
    <message>
        <source>Значення під мінімумом осі (%1) обрізано: найменше %2</source>
        <translation>Oxun minimumundan (%1) kiçik qiymətlər kəsilib: ən kiçiyi %2</translation>
    </message>
</context>
<context>
    <name>entry::ChartSettings</name>
    <message>
        <source>Зліва</source>
        <translation>Solda</translation>
    </message>
    <message>
        <source>Справа</source>
        <translation>Sağda</translation>
    </message>
    <message>
        <source>Зверху</source>
        <translation>Yuxarıda</translation>
    </message>
    <message>
        <source>Знизу</source>
        <translation>Aşağıda</translation>
    </message>
</context>
<context>
    <name>entry::ControlPage</name>
    <message>
        <source>Форми і таблиці</source>
        <translation>Formalar və cədvəllər</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Одна таблиця</source>
        <translation>Bir cədvəl</translation>
    </message>
    <message>
        <source>Список таблиць</source>
        <translation>Cədvəllər siyahısı</translation>
    </message>
    <message>
        <source>Один ЛПЗ</source>
        <translation>Bir tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Список ЛПЗ</source>
        <translation>Tibb müəssisələri siyahısı</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Режими</source>
        <translation>Rejimlər</translation>
    </message>
    <message>
        <source>внутриформовий</source>
        <translation>formadaxili</translation>
    </message>
    <message>
        <source>горизонтальний</source>
        <translation>üfüqi</translation>
    </message>
    <message>
        <source>вертикальний</source>
        <translation>şaquli</translation>
    </message>
    <message>
        <source>міжтабличний</source>
        <translation>cədvəllərarası</translation>
    </message>
    <message>
        <source>міжформовий</source>
        <translation>formalararası</translation>
    </message>
    <message>
        <source>міжрічний</source>
        <translation>illərarası</translation>
    </message>
    <message>
        <source>для обраних форм</source>
        <translation>seçilmiş formalar üçün</translation>
    </message>
    <message>
        <source>Контролі</source>
        <translation>Nəzarətlər</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Nəzarət</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Виконати один контроль</source>
        <translation>Bir nəzarəti icra et</translation>
    </message>
    <message>
        <source>Налаштування протоколу</source>
        <translation>Protokolun tənzimlənməsi</translation>
    </message>
    <message>
        <source>Формувати протокол в Excel</source>
        <translation>Protokolu Excel-də formalaşdır</translation>
    </message>
    <message>
        <source>Обл</source>
        <translation>Reg</translation>
    </message>
    <message>
        <source>Гр</source>
        <translation>Qr</translation>
    </message>
    <message>
        <source>Тер</source>
        <translation>Ər</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Підр</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>області</source>
        <translation>regionlar</translation>
    </message>
    <message>
        <source>групи</source>
        <translation>qruplar</translation>
    </message>
    <message>
        <source>території</source>
        <translation>ərazilər</translation>
    </message>
    <message>
        <source>підрозділи</source>
        <translation>bölmələr</translation>
    </message>
    <message>
        <source>Вибрати всі: </source>
        <translation>Hamısını seç: </translation>
    </message>
</context>
<context>
    <name>entry::ControlProtocolPanel</name>
    <message>
        <source>Протокол контролю</source>
        <translation>Nəzarət protokolu</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>Перегляд</source>
        <translation>Baxış</translation>
    </message>
    <message>
        <source>Блокнот</source>
        <translation>Bloknot</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Невдається відкрити файл: </source>
        <translation>Faylı açmaq mümkün deyil: </translation>
    </message>
</context>
<context>
    <name>entry::ExistingDataPage</name>
    <message>
        <source>Перекодування</source>
        <translation>Yenidən kodlaşdırma</translation>
    </message>
</context>
<context>
    <name>entry::FavoritesPage</name>
    <message>
        <source>Додати в обрані таблиці</source>
        <translation>Seçilmiş cədvəllərə əlavə et</translation>
    </message>
    <message>
        <source>Форм. код</source>
        <translation>Forma kodu</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Табл. код</source>
        <translation>Cədv. kodu</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Вилучити з обраних таблиць</source>
        <translation>Seçilmiş cədvəllərdən çıxar</translation>
    </message>
</context>
<context>
    <name>entry::KeyListPage</name>
    <message>
        <source>Показувати назви реквізитів</source>
        <translation>Rekvizitlərin adlarını göstər</translation>
    </message>
    <message>
        <source>Вибрати таблицю</source>
        <translation>Cədvəl seç</translation>
    </message>
</context>
<context>
    <name>entry::LiveCheckPanel</name>
    <message>
        <source>Помилок: %1</source>
        <translation>Xətalar: %1</translation>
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
        <translation>Ləğv et</translation>
    </message>
</context>
<context>
    <name>entry::MapFontDialog</name>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>&amp;Колір</source>
        <translation>&amp;Rəng</translation>
    </message>
</context>
<context>
    <name>entry::MapView</name>
    <message>
        <source>Остання команда OpenGL була помилковою!
<byte value="xd"/>Код помилки
<byte value="xd"/></source>
        <translation>Son OpenGL əmri səhv oldu!
<byte value="xd"/>Xətanın kodu
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>entry::RequisitesPanel</name>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Корінь дерева ЛПЗ</source>
        <translation>Tibb müəssisələri ağacının kökü</translation>
    </message>
    <message>
        <source>Перехід по Enter</source>
        <translation>Enter ilə keçid</translation>
    </message>
    <message>
        <source>Зліва-направо</source>
        <translation>Soldan sağa</translation>
    </message>
    <message>
        <source>Зверху-вниз</source>
        <translation>Yuxarıdan aşağı</translation>
    </message>
    <message>
        <source>На місці</source>
        <translation>Yerində</translation>
    </message>
    <message>
        <source>Напрямок переходу до іншої клітинки, після натиснуння клавіші Enter</source>
        <translation>Enter düyməsi basıldıqdan sonra başqa xanaya keçidin istiqaməti</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Nəzarət</translation>
    </message>
</context>
<context>
    <name>entry::TChartPrintPreview</name>
    <message>
        <source>Друк графіка</source>
        <translation>Qrafikin çapı</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Принтер</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Принтер, на який буде надруковано графік</source>
        <translation>Qrafikin çap ediləcəyi printer</translation>
    </message>
    <message>
        <source>PDF-файл</source>
        <translation>PDF faylı</translation>
    </message>
    <message>
        <source>Настройки...</source>
        <translation>Tənzimləmələr...</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Сторінка</source>
        <translation>Səhifə</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Haşiyələr</translation>
    </message>
    <message>
        <source>Стандартні</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Показувати поля</source>
        <translation>Haşiyələri göstər</translation>
    </message>
    <message>
        <source>Деталізація</source>
        <translation>Detallaşdırma</translation>
    </message>
    <message>
        <source>Більше</source>
        <translation>Daha çox</translation>
    </message>
    <message>
        <source>Менше</source>
        <translation>Daha az</translation>
    </message>
    <message>
        <source>Пропорційно</source>
        <translation>Mütənasib</translation>
    </message>
</context>
<context>
    <name>entry::TChartProps</name>
    <message>
        <source>Зображення фону</source>
        <translation>Fon şəkli</translation>
    </message>
    <message>
        <source>Файли зображень</source>
        <translation>Şəkil faylları</translation>
    </message>
    <message>
        <source>Параметри графіка</source>
        <translation>Qrafikin parametrləri</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Вісі</source>
        <translation>Oxlar</translation>
    </message>
    <message>
        <source>Легенда</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Підписи даних</source>
        <translation>Verilənlərin nişanları</translation>
    </message>
    <message>
        <source>Вибрати...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>Вісь X</source>
        <translation>X oxu</translation>
    </message>
    <message>
        <source>Вісь Y</source>
        <translation>Y oxu</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Miqyas</translation>
    </message>
    <message>
        <source>Об&apos;єм</source>
        <translation>Həcm</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>Товщина ліній</source>
        <translation>Xətlərin qalınlığı</translation>
    </message>
    <message>
        <source>Колір</source>
        <translation>Rəng</translation>
    </message>
    <message>
        <source>Зображення</source>
        <translation>Şəkil</translation>
    </message>
    <message>
        <source>Градієнт</source>
        <translation>Qradiyent</translation>
    </message>
    <message>
        <source>Вибрати файл зображення</source>
        <translation>Şəkil faylını seç</translation>
    </message>
    <message>
        <source>Початок</source>
        <translation>Başlanğıc</translation>
    </message>
    <message>
        <source>Кінець</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Кути огляду</source>
        <translation>Baxış bucaqları</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Haşiyələr</translation>
    </message>
    <message>
        <source>Назва графіка</source>
        <translation>Qrafikin adı</translation>
    </message>
    <message>
        <source>Графіки</source>
        <translation>Qrafiklər</translation>
    </message>
    <message>
        <source>Фон</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Кут</source>
        <translation>Bucaq</translation>
    </message>
    <message>
        <source>Визначити</source>
        <translation>Müəyyən et</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Мінімум</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Деталізація</source>
        <translation>Detallaşdırma</translation>
    </message>
    <message>
        <source>Товщина</source>
        <translation>Qalınlıq</translation>
    </message>
    <message>
        <source>Підписи</source>
        <translation>Nişanlar</translation>
    </message>
    <message>
        <source>Значення по вісі X</source>
        <translation>X oxu üzrə qiymətlər</translation>
    </message>
    <message>
        <source>Значення по вісі Y</source>
        <translation>Y oxu üzrə qiymətlər</translation>
    </message>
    <message>
        <source>Сітка</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Показувати легенду</source>
        <translation>Legendanı göstər</translation>
    </message>
    <message>
        <source>Положення</source>
        <translation>Mövqe</translation>
    </message>
    <message>
        <source>Відступ</source>
        <translation>Boşluq</translation>
    </message>
    <message>
        <source>Показувати підписи даних</source>
        <translation>Verilənlərin nişanlarını göstər</translation>
    </message>
    <message>
        <source>Показувати фон підписів</source>
        <translation>Nişanların fonunu göstər</translation>
    </message>
</context>
<context>
    <name>entry::TColWidForTextControlProt</name>
    <message>
        <source>Налаштування протоколу</source>
        <translation>Protokolun tənzimlənməsi</translation>
    </message>
    <message>
        <source>Горизонтальний контроль</source>
        <translation>Üfüqi nəzarət</translation>
    </message>
    <message>
        <source>Умова</source>
        <translation>Şərt</translation>
    </message>
    <message>
        <source>Розрахунок (лів., пр.)</source>
        <translation>Hesablama (sol, sağ)</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Fərq</translation>
    </message>
    <message>
        <source>Міжтабличний та міжформовий конторль</source>
        <translation>Cədvəllərarası və formalararası nəzarət</translation>
    </message>
    <message>
        <source>Л-частина Знак П-частина</source>
        <translation>Sol hissə İşarə Sağ hissə</translation>
    </message>
    <message>
        <source>Розрахунок</source>
        <translation>Hesablama</translation>
    </message>
    <message>
        <source>Міжрічний контроль</source>
        <translation>İllərarası nəzarət</translation>
    </message>
    <message>
        <source>Чисельник / Знаменник</source>
        <translation>Surət / Məxrəc</translation>
    </message>
    <message>
        <source>Вертикальний контроль</source>
        <translation>Şaquli nəzarət</translation>
    </message>
    <message>
        <source>Графа</source>
        <translation>Qrafa</translation>
    </message>
    <message>
        <source>Не показувати повідомлення про відсутність помилок і даних</source>
        <translation>Xətaların və verilənlərin olmaması haqqında məlumatı göstərmə</translation>
    </message>
    <message>
        <source>Формувати протокол в Excel</source>
        <translation>Protokolu Excel-də formalaşdır</translation>
    </message>
    <message>
        <source>Авто очистка протоколу</source>
        <translation>Protokolun avtomatik təmizlənməsi</translation>
    </message>
    <message>
        <source>Повідомляти про синт. помилки</source>
        <translation>Sintaksis xətaları haqqında məlumat ver</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Повна довжина рядка: %1 знаків.</source>
        <translation>Sətrin tam uzunluğu: %1 simvol.</translation>
    </message>
    <message>
        <source>Встановити за замовчуванням для орієнтації:</source>
        <translation>Oriyentasiya üçün standart olaraq təyin et:</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
</context>
<context>
    <name>entry::TDBChartTuner</name>
    <message>
        <source>Помилка при виконанні запиту: </source>
        <translation>Sorğu icra edilərkən xəta: </translation>
    </message>
    <message>
        <source>Спочатку необхідно визначити мінімум.</source>
        <translation>Əvvəlcə minimumu müəyyən etmək lazımdır.</translation>
    </message>
    <message>
        <source>Спочатку необхідно визначити максимум.</source>
        <translation>Əvvəlcə maksimumu müəyyən etmək lazımdır.</translation>
    </message>
    <message>
        <source>Не вдається завантажити зображення фону для графіків.</source>
        <translation>Qrafiklər üçün fon şəklini yükləmək mümkün deyil.</translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation>Fayl: </translation>
    </message>
    <message>
        <source>Не вдається завантажити зображення з файлу </source>
        <translation>Şəkli fayldan yükləmək mümkün deyil </translation>
    </message>
</context>
<context>
    <name>entry::TEditForm</name>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Перейти до наступної форми?</source>
        <translation>Növbəti formaya keçilsin?</translation>
    </message>
    <message>
        <source>Перейти до попередньої форми?</source>
        <translation>Əvvəlki formaya keçilsin?</translation>
    </message>
    <message>
        <source>Наявні таблиці</source>
        <translation>Mövcud cədvəllər</translation>
    </message>
    <message>
        <source>Обрані таблиці</source>
        <translation>Seçilmiş cədvəllər</translation>
    </message>
    <message>
        <source>Таблиці, розрізи, ЛПЗ</source>
        <translation>Cədvəllər, kəsiklər, tibb müəssisələri</translation>
    </message>
    <message>
        <source>Панель реквізитів</source>
        <translation>Rekvizitlər paneli</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Alətlər paneli</translation>
    </message>
    <message>
        <source>Показувати фільтр</source>
        <translation>Süzgəci göstər</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Süzgəci ləğv et</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>Збілшити шрифт дерев «Ctrl» + «+»</source>
        <translation>Ağacların şriftini böyüt «Ctrl» + «+»</translation>
    </message>
    <message>
        <source>Зменшити шрифт дерев «Ctrl» + «-»</source>
        <translation>Ağacların şriftini kiçilt «Ctrl» + «-»</translation>
    </message>
    <message>
        <source>Конфігурація дерева ЛПЗ</source>
        <translation>Tibb müəssisələri ağacının konfiqurasiyası</translation>
    </message>
    <message>
        <source>Наступна таблиця</source>
        <translation>Növbəti cədvəl</translation>
    </message>
    <message>
        <source>Попередня таблиця</source>
        <translation>Əvvəlki cədvəl</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Друк в електронну таблицю</source>
        <translation>Elektron cədvələ çap</translation>
    </message>
    <message>
        <source>Друк форми</source>
        <translation>Formanın çapı</translation>
    </message>
    <message>
        <source>Перегляд/редагування</source>
        <translation>Baxış/redaktə</translation>
    </message>
    <message>
        <source>Наявність інформації</source>
        <translation>Məlumatın mövcudluğu</translation>
    </message>
    <message>
        <source>Контроль</source>
        <translation>Nəzarət</translation>
    </message>
    <message>
        <source>Обране</source>
        <translation>Seçilmişlər</translation>
    </message>
    <message>
        <source>Графік</source>
        <translation>Qrafik</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Redaktə</translation>
    </message>
    <message>
        <source>Перехід до наступної таблиці</source>
        <translation>Növbəti cədvələ keçid</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Tibb müəssisələri ağacı</translation>
    </message>
    <message>
        <source>Звітність</source>
        <translation>Hesabatlar</translation>
    </message>
    <message>
        <source>Сортувати по коду</source>
        <translation>Kod üzrə çeşidlə</translation>
    </message>
    <message>
        <source>Сортувати по назві</source>
        <translation>Ad üzrə çeşidlə</translation>
    </message>
</context>
<context>
    <name>entry::TablePage</name>
    <message>
        <source>Даний заклад заборонено редагувати.<byte value="xd"/>
Для зняття цього обмеження відзначте цю установу у Правах користувачів.</source>
        <translation>Bu müəssisənin redaktəsi qadağandır.<byte value="xd"/>
Bu məhdudiyyəti aradan qaldırmaq üçün bu müəssisəni İstifadəçi hüquqlarında qeyd edin.</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту!</source>
        <translation>Sorğu icra edilərkən xəta!</translation>
    </message>
    <message>
        <source>Код помилки: </source>
        <translation>Xətanın kodu: </translation>
    </message>
    <message>
        <source>Оберіть таблицю</source>
        <translation>Cədvəl seçin</translation>
    </message>
    <message>
        <source>Оберіть розріз</source>
        <translation>Kəsik seçin</translation>
    </message>
    <message>
        <source>Таблицю не створено</source>
        <translation>Cədvəl yaradılmayıb</translation>
    </message>
    <message>
        <source>В таблиці з заданими реквізитами знайдено дублікати рядків: </source>
        <translation>Verilmiş rekvizitli cədvəldə təkrarlanan sətirlər tapıldı: </translation>
    </message>
    <message>
        <source>Видалити дублікати?</source>
        <translation>Təkrarlananlar silinsin?</translation>
    </message>
    <message>
        <source>Редагування неможливе!<byte value="xd"/>
Для редагування треба вимкнути режим Всі таблиці в меню Вид.</source>
        <translation>Redaktə mümkün deyil!<byte value="xd"/>
Redaktə üçün Görünüş menyusunda Bütün cədvəllər rejimini söndürmək lazımdır.</translation>
    </message>
    <message>
        <source>Контроль неможливий!<byte value="xd"/>
Для контролю треба вимкнути режим Всі таблиці в меню Вид.</source>
        <translation>Nəzarət mümkün deyil!<byte value="xd"/>
Nəzarət üçün Görünüş menyusunda Bütün cədvəllər rejimini söndürmək lazımdır.</translation>
    </message>
    <message>
        <source>Перейти до наступної таблиці?</source>
        <translation>Növbəti cədvələ keçilsin?</translation>
    </message>
    <message>
        <source>Для очистки таблиці - увімкніть режим редагування!</source>
        <translation>Cədvəli təmizləmək üçün redaktə rejimini yandırın!</translation>
    </message>
    <message>
        <source>Очистити таблицю?</source>
        <translation>Cədvəl təmizlənsin?</translation>
    </message>
    <message>
        <source>Для очистки рядка - увімкніть режим редагування!</source>
        <translation>Sətri təmizləmək üçün redaktə rejimini yandırın!</translation>
    </message>
    <message>
        <source>Очистити рядок?</source>
        <translation>Sətir təmizlənsin?</translation>
    </message>
    <message>
        <source>Для очистки стовпчика - увімкніть режим редагування!</source>
        <translation>Sütunu təmizləmək üçün redaktə rejimini yandırın!</translation>
    </message>
    <message>
        <source>Очистити стовпчик?</source>
        <translation>Sütun təmizlənsin?</translation>
    </message>
    <message>
        <source>Заповнити т-цю випадковими даними?</source>
        <translation>Cədvəl təsadüfi verilənlərlə doldurulsun?</translation>
    </message>
    <message>
        <source>Перед друком потрібно зберігти зміни в таблиці!</source>
        <translation>Çapdan əvvəl cədvəldəki dəyişiklikləri yadda saxlamaq lazımdır!</translation>
    </message>
    <message>
        <source>Зберегти?</source>
        <translation>Yadda saxlanılsın?</translation>
    </message>
    <message>
        <source>Редагування</source>
        <translation>Redaktə</translation>
    </message>
    <message>
        <source>Зберегти зміни в таблиці</source>
        <translation>Cədvəldəki dəyişiklikləri yadda saxla</translation>
    </message>
    <message>
        <source>Горизонтальний</source>
        <translation>Üfüqi</translation>
    </message>
    <message>
        <source>Горизонтальний контроль</source>
        <translation>Üfüqi nəzarət</translation>
    </message>
    <message>
        <source>Вертикальний</source>
        <translation>Şaquli</translation>
    </message>
    <message>
        <source>Вертикальний контроль</source>
        <translation>Şaquli nəzarət</translation>
    </message>
    <message>
        <source>Очистити таблицю</source>
        <translation>Cədvəli təmizlə</translation>
    </message>
    <message>
        <source>Очистити рядок</source>
        <translation>Sətri təmizlə</translation>
    </message>
    <message>
        <source>Очистити стовпчик</source>
        <translation>Sütunu təmizlə</translation>
    </message>
    <message>
        <source>Заповнити т-цю випадковими даними</source>
        <translation>Cədvəli təsadüfi verilənlərlə doldur</translation>
    </message>
    <message>
        <source>Всі таблиці</source>
        <translation>Bütün cədvəllər</translation>
    </message>
    <message>
        <source>Пусті строки</source>
        <translation>Boş sətirlər</translation>
    </message>
    <message>
        <source>Нумерація стовпців</source>
        <translation>Sütunların nömrələnməsi</translation>
    </message>
    <message>
        <source>Назви стовпців</source>
        <translation>Sütun adları</translation>
    </message>
    <message>
        <source>Настройка списку стовпців</source>
        <translation>Sütunlar siyahısının tənzimlənməsi</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Xeyr</translation>
    </message>
    <message>
        <source>Попередження</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Автоматично</source>
        <translation>Avtomatik</translation>
    </message>
    <message>
        <source>Гориз. контроль:</source>
        <translation>Üfüqi nəzarət:</translation>
    </message>
    <message>
        <source> Верт. контроль:</source>
        <translation> Şaquli nəzarət:</translation>
    </message>
    <message>
        <source>Не вірне числове значення: </source>
        <translation>Yanlış ədədi qiymət: </translation>
    </message>
    <message>
        <source>Є незбережені зміни</source>
        <translation>Yadda saxlanmamış dəyişikliklər var</translation>
    </message>
    <message>
        <source>Відкрийте таблицю ще раз трохи згодом.</source>
        <translation>Cədvəli bir az sonra yenidən açın.</translation>
    </message>
</context>
<context>
    <name>entry::TdlgSaveTableChanges</name>
    <message>
        <source>Підтвердження...</source>
        <translation>Təsdiq...</translation>
    </message>
    <message>
        <source>Зберегти зміни в таблиці %1?</source>
        <translation>%1 cədvəlindəki dəyişikliklər yadda saxlanılsın?</translation>
    </message>
    <message>
        <source>Рік: %1</source>
        <translation>İl: %1</translation>
    </message>
    <message>
        <source>Розріз: (%1) %2</source>
        <translation>Kəsik: (%1) %2</translation>
    </message>
    <message>
        <source>Область: (%1) %2</source>
        <translation>Region: (%1) %2</translation>
    </message>
    <message>
        <source>Група: (%1) %2</source>
        <translation>Qrup: (%1) %2</translation>
    </message>
    <message>
        <source>Територія: (%1) %2</source>
        <translation>Ərazi: (%1) %2</translation>
    </message>
    <message>
        <source>ЛПЗ: (%1) %2</source>
        <translation>Tibb müəssisəsi: (%1) %2</translation>
    </message>
    <message>
        <source>Підрозділ: (%1) %2</source>
        <translation>Bölmə: (%1) %2</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Xeyr</translation>
    </message>
</context>
<context>
    <name>entry::TfrmGradationEditor</name>
    <message>
        <source>Градація</source>
        <translation>Qradasiya</translation>
    </message>
    <message>
        <source>&amp;Нижня границя</source>
        <translation>&amp;Aşağı hədd</translation>
    </message>
    <message>
        <source>&amp;Верхня границя</source>
        <translation>&amp;Yuxarı hədd</translation>
    </message>
    <message>
        <source>&amp;Колір градації</source>
        <translation>Qradasiyanın &amp;rəngi</translation>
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
        <translation>Siyahıdan qradasiya seçin</translation>
    </message>
    <message>
        <source>Параметри картограми</source>
        <translation>Kartoqramın parametrləri</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Візуалізація даних</source>
        <translation>Verilənlərin vizuallaşdırılması</translation>
    </message>
    <message>
        <source>Населені пункти</source>
        <translation>Yaşayış məntəqələri</translation>
    </message>
    <message>
        <source>Додатково</source>
        <translation>Əlavə</translation>
    </message>
    <message>
        <source>Вісь &amp;X</source>
        <translation>&amp;X oxu</translation>
    </message>
    <message>
        <source>Вісь &amp;Y</source>
        <translation>&amp;Y oxu</translation>
    </message>
    <message>
        <source>&amp;Масштаб</source>
        <translation>&amp;Miqyas</translation>
    </message>
    <message>
        <source>&amp;Інтерактивна зміна кутів огляду та масштабу</source>
        <translation>Baxış bucaqlarının və miqyasın &amp;interaktiv dəyişdirilməsi</translation>
    </message>
    <message>
        <source>&amp;Книжна</source>
        <translation>&amp;Kitab</translation>
    </message>
    <message>
        <source>&amp;Альбомна</source>
        <translation>&amp;Albom</translation>
    </message>
    <message>
        <source>Кути огляду</source>
        <translation>Baxış bucaqları</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>&amp;Висоти</source>
        <translation>&amp;Hündürlük</translation>
    </message>
    <message>
        <source>&amp;Кольору</source>
        <translation>&amp;Rəng</translation>
    </message>
    <message>
        <source>&amp;Автоградація</source>
        <translation>Avto&amp;qradasiya</translation>
    </message>
    <message>
        <source>Колір найменших значень</source>
        <translation>Ən kiçik qiymətlərin rəngi</translation>
    </message>
    <message>
        <source>Колір найбільших значень</source>
        <translation>Ən böyük qiymətlərin rəngi</translation>
    </message>
    <message>
        <source>Авто &amp;мін. макс.</source>
        <translation>Avt&amp;o min. maks.</translation>
    </message>
    <message>
        <source>Кількість &amp;градацій</source>
        <translation>Qradasiyaların &amp;sayı</translation>
    </message>
    <message>
        <source>Кольори</source>
        <translation>Rənglər</translation>
    </message>
    <message>
        <source>Мі&amp;німум</source>
        <translation>Mi&amp;nimum</translation>
    </message>
    <message>
        <source>Ма&amp;ксимум</source>
        <translation>Maksim&amp;um</translation>
    </message>
    <message>
        <source>Діапазон</source>
        <translation>Diapazon</translation>
    </message>
    <message>
        <source>Колір</source>
        <translation>Rəng</translation>
    </message>
    <message>
        <source>Подвійне клацання відкриває градацію для редагування</source>
        <translation>İkiqat klik qradasiyanı redaktə üçün açır</translation>
    </message>
    <message>
        <source>Редагувати градацію</source>
        <translation>Qradasiyanı redaktə et</translation>
    </message>
    <message>
        <source>Показувати дані у виді</source>
        <translation>Verilənləri bu şəkildə göstər</translation>
    </message>
    <message>
        <source>&amp;Показувати дані</source>
        <translation>Verilənləri &amp;göstər</translation>
    </message>
    <message>
        <source>Колір &amp;маркера</source>
        <translation>Markerin r&amp;əngi</translation>
    </message>
    <message>
        <source>Колір &amp;контуру</source>
        <translation>Kon&amp;turun rəngi</translation>
    </message>
    <message>
        <source>&amp;Розмір маркера</source>
        <translation>Markerin &amp;ölçüsü</translation>
    </message>
    <message>
        <source>&amp;Товщина лінії контуру</source>
        <translation>Kontur xəttinin qalınlı&amp;ğı</translation>
    </message>
    <message>
        <source>&amp;Шрифт підписів</source>
        <translation>Nişanların &amp;şrifti</translation>
    </message>
    <message>
        <source>Колір &amp;фону</source>
        <translation>&amp;Fonun rəngi</translation>
    </message>
    <message>
        <source>Шрифт &amp;легенди</source>
        <translation>&amp;Legendanın şrifti</translation>
    </message>
    <message>
        <source>Шрифт &amp;назви картограми</source>
        <translation>Kartoqramın a&amp;dının şrifti</translation>
    </message>
</context>
<context>
    <name>entry::TfrmTreeOptionsWarning</name>
    <message>
        <source>Не показувати це повідомлення</source>
        <translation>Bu məlumatı göstərmə</translation>
    </message>
    <message>
        <source>Дерево форм і таблиць</source>
        <translation>Formalar və cədvəllər ağacı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Увага! В дереві форм і таблиць не відображаються пусті або не створені таблиці.</source>
        <translation>Diqqət! Formalar və cədvəllər ağacında boş və ya yaradılmamış cədvəllər göstərilmir.</translation>
    </message>
</context>
<context>
    <name>entry::map::TDataReader</name>
    <message>
        <source>Помилка при відкритті файлу: </source>
        <translation>Fayl açılarkən xəta: </translation>
    </message>
    <message>
        <source>Помилка при закритті файлу: </source>
        <translation>Fayl bağlanarkən xəta: </translation>
    </message>
    <message>
        <source>Помилка при зчитуванні цілого числа з файлу: 
<byte value="xd"/></source>
        <translation>Fayldan tam ədəd oxunarkən xəta: 
<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>entry::map::TRegions</name>
    <message>
        <source>Фігури файлу карти з помилковими вершинами чи трикутниками не показуються: %1</source>
        <translation>Xəritə faylının səhv təpələri və ya üçbucaqları olan fiqurları göstərilmir: %1</translation>
    </message>
</context>
<context>
    <name>exchange::AbsencePage</name>
    <message>
        <source>Вибір файлу</source>
        <translation>Faylın seçimi</translation>
    </message>
    <message>
        <source>Файл для порівняння:</source>
        <translation>Müqayisə üçün fayl:</translation>
    </message>
    <message>
        <source>Врахо-<byte value="xd"/>
вувати</source>
        <translation>Nəzərə<byte value="xd"/>
al</translation>
    </message>
    <message>
        <source>Конс-<byte value="xd"/>
танта</source>
        <translation>Sabit<byte value="xd"/>
qiymət</translation>
    </message>
    <message>
        <source>Файл:</source>
        <translation>Fayl:</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>İl:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Kəsik:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Qrup:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Ərazi:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>Tibb müəssisəsi:</translation>
    </message>
    <message>
        <source>Враховувати</source>
        <translation>Nəzərə al</translation>
    </message>
    <message>
        <source>Константа</source>
        <translation>Sabit qiymət</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Fayl</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Статус</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>exchange::ChosenTablesPage</name>
    <message>
        <source>Показати вибрані таблиці</source>
        <translation>Seçilmiş cədvəlləri göstər</translation>
    </message>
    <message>
        <source>Зберегти відмічені таблиці</source>
        <translation>Qeyd olunmuş cədvəlləri yadda saxla</translation>
    </message>
    <message>
        <source>Відмітити збережені таблиці</source>
        <translation>Yadda saxlanmış cədvəlləri qeyd et</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Дані</source>
        <translation>Verilənlər</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>Дані відсутні!
Можливо не вибрані вузли в якомусь з дерев: таблиць, розрізів або ЛПУ.</source>
        <translation>Verilənlər yoxdur!
Ola bilsin ki, ağacların birində düyünlər seçilməyib: cədvəllər, kəsiklər və ya tibb müəssisələri.</translation>
    </message>
</context>
<context>
    <name>exchange::DataWindow</name>
    <message>
        <source>Ім&apos;я таблиці (Результат)</source>
        <translation>Cədvəlin adı (Nəticə)</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>İl:</translation>
    </message>
    <message>
        <source>Показувати дерево: Форм</source>
        <translation>Ağacı göstər: Formalar</translation>
    </message>
    <message>
        <source>Показників</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Tibb müəssisələri ağacı</translation>
    </message>
    <message>
        <source>Задані</source>
        <translation>Verilmiş</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Mövcuddur</translation>
    </message>
    <message>
        <source>Оберіть необхідні таблиці!</source>
        <translation>Lazımi cədvəlləri seçin!</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ!</source>
        <translation>Lazımi tibb müəssisələrini seçin!</translation>
    </message>
</context>
<context>
    <name>exchange::DirectoryExchangeWindow</name>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Məlumat kitabçası</translation>
    </message>
    <message>
        <source>Назва довідника</source>
        <translation>Məlumat kitabçasının adı</translation>
    </message>
    <message>
        <source>Фільтрація (відповідно заданих умов)</source>
        <translation>Süzmə (verilmiş şərtlərə uyğun)</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Məlumat kitabçaları</translation>
    </message>
    <message>
        <source>Вибір</source>
        <translation>Seçim</translation>
    </message>
    <message>
        <source>Введення</source>
        <translation>Daxiletmə</translation>
    </message>
    <message>
        <source>Умови</source>
        <translation>Şərtlər</translation>
    </message>
    <message>
        <source>Вибрати всі довідники</source>
        <translation>Bütün məlumat kitabçalarını seç</translation>
    </message>
    <message>
        <source>Зняти вибір всіх довідників</source>
        <translation>Bütün məlumat kitabçalarının seçimini götür</translation>
    </message>
    <message>
        <source>Вибрати довідники фільтрації</source>
        <translation>Süzmə məlumat kitabçalarını seç</translation>
    </message>
    <message>
        <source>Вибрати довідники режиму фільтрації</source>
        <translation>Süzmə rejimi məlumat kitabçalarını seç</translation>
    </message>
    <message>
        <source>Умови фільтрації</source>
        <translation>Süzmə şərtləri</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Не вдається отримати інформацію про форми/таблиці!</source>
        <translation>Formalar/cədvəllər haqqında məlumat əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Оберіть необхідні довідники!</source>
        <translation>Lazımi məlumat kitabçalarını seçin!</translation>
    </message>
    <message>
        <source>Очищати довідники перед імпортом:</source>
        <translation>İdxaldan əvvəl məlumat kitabçalarını təmizlə:</translation>
    </message>
</context>
<context>
    <name>exchange::ExchangeWindow</name>
    <message>
        <source>Дія (Опис)</source>
        <translation>Əməliyyat (Təsvir)</translation>
    </message>
</context>
<context>
    <name>exchange::ExportPathField</name>
    <message>
        <source>Папка експорту:</source>
        <translation>İxrac qovluğu:</translation>
    </message>
    <message>
        <source>Шлях експорту...</source>
        <translation>İxrac yolu...</translation>
    </message>
    <message>
        <source>Не вдається створити директорію! Невірно заданий шлях експорту!</source>
        <translation>Kataloqu yaratmaq mümkün deyil! İxrac yolu yanlış verilib!</translation>
    </message>
</context>
<context>
    <name>exchange::FilterPages</name>
    <message>
        <source>Вибір  </source>
        <translation>Seçim  </translation>
    </message>
    <message>
        <source>Введення</source>
        <translation>Daxiletmə</translation>
    </message>
    <message>
        <source> Форми, Показники</source>
        <translation> Formalar, Göstəricilər</translation>
    </message>
    <message>
        <source>Добавити</source>
        <translation>Əlavə et</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Таблиця:</source>
        <translation>Cədvəl:</translation>
    </message>
</context>
<context>
    <name>exchange::ImportPathField</name>
    <message>
        <source>Папка імпорту:</source>
        <translation>İdxal qovluğu:</translation>
    </message>
    <message>
        <source>Шлях імпорту...</source>
        <translation>İdxal yolu...</translation>
    </message>
</context>
<context>
    <name>exchange::RecodingPage</name>
    <message>
        <source>Для всіх</source>
        <translation>Hamısı üçün</translation>
    </message>
    <message>
        <source>Поточні ключі</source>
        <translation>Cari açarlar</translation>
    </message>
    <message>
        <source>Рік:</source>
        <translation>İl:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Qrup:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Ərazi:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>Tibb müəssisəsi:</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Bölmə:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Kəsik:</translation>
    </message>
    <message>
        <source>Нові ключі</source>
        <translation>Yeni açarlar</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Yenidən kodlaşdır</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Kəsiklər</translation>
    </message>
    <message>
        <source>- Всі роки</source>
        <translation>- Bütün illər</translation>
    </message>
    <message>
        <source>- Всі області</source>
        <translation>- Bütün regionlar</translation>
    </message>
    <message>
        <source>- Всі групи</source>
        <translation>- Bütün qruplar</translation>
    </message>
    <message>
        <source>- Всі території</source>
        <translation>- Bütün ərazilər</translation>
    </message>
    <message>
        <source>- Всі ЛПЗ</source>
        <translation>- Bütün tibb müəssisələri</translation>
    </message>
    <message>
        <source>- Всі Підрозділи</source>
        <translation>- Bütün bölmələr</translation>
    </message>
    <message>
        <source>- Список форм</source>
        <translation>- Formalar siyahısı</translation>
    </message>
    <message>
        <source>- Список таблиць</source>
        <translation>- Cədvəllər siyahısı</translation>
    </message>
    <message>
        <source>Одна форма</source>
        <translation>Bir forma</translation>
    </message>
    <message>
        <source>Список форм</source>
        <translation>Formalar siyahısı</translation>
    </message>
    <message>
        <source>Всі форми</source>
        <translation>Bütün formalar</translation>
    </message>
    <message>
        <source>Одна таблиця</source>
        <translation>Bir cədvəl</translation>
    </message>
    <message>
        <source>Список таблиць</source>
        <translation>Cədvəllər siyahısı</translation>
    </message>
    <message>
        <source>Всі таблиці</source>
        <translation>Bütün cədvəllər</translation>
    </message>
    <message>
        <source>Файли</source>
        <translation>Fayllar</translation>
    </message>
    <message>
        <source>Режим:</source>
        <translation>Rejim:</translation>
    </message>
    <message>
        <source>Форми:</source>
        <translation>Formalar:</translation>
    </message>
    <message>
        <source>Таблиці:</source>
        <translation>Cədvəllər:</translation>
    </message>
    <message>
        <source>- Всі розрізи</source>
        <translation>- Bütün kəsiklər</translation>
    </message>
</context>
<context>
    <name>exchange::TConfirmExpIpmTablesWarningDlg</name>
    <message>
        <source>Експорт/імпорт таблиць</source>
        <translation>Cədvəllərin ixracı/idxalı</translation>
    </message>
    <message>
        <source>Давати таку ж відповідь при повторенні цієї ситуації</source>
        <translation>Bu vəziyyət təkrarlananda eyni cavabı ver</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Bəli</translation>
    </message>
    <message>
        <source>Пропуст&amp;ити</source>
        <translation>Ö&amp;tür</translation>
    </message>
    <message>
        <source>&amp;Відмінити</source>
        <translation>&amp;Ləğv et</translation>
    </message>
</context>
<context>
    <name>exchange::TConfirmImpTablesFromDBFWarningDlg</name>
    <message>
        <source>Давати таку ж відповідь при повторенні цієї ситуації</source>
        <translation>Bu vəziyyət təkrarlananda eyni cavabı ver</translation>
    </message>
    <message>
        <source>Імпорт DBF файлів</source>
        <translation>DBF fayllarının idxalı</translation>
    </message>
    <message>
        <source>%1 %2 знайдено записи з однаковими ключами!</source>
        <translation>%1 %2 eyni açarlı yazılar tapıldı!</translation>
    </message>
    <message>
        <source>У файлі</source>
        <translation>Faylda</translation>
    </message>
    <message>
        <source>Реквізити таблиці:</source>
        <translation>Cədvəlin rekvizitləri:</translation>
    </message>
    <message>
        <source>Так - пропустити строку та продовжити імпорт.<byte value="xd"/>
Відмінити - відміна імпорту з видаленням цієї таблиці.</source>
        <translation>Bəli - sətri ötür və idxala davam et.<byte value="xd"/>
Ləğv et - bu cədvəli silməklə idxalı ləğv et.</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Bəli</translation>
    </message>
    <message>
        <source>&amp;Відмінити</source>
        <translation>&amp;Ləğv et</translation>
    </message>
</context>
<context>
    <name>exchange::TControlDataDBF</name>
    <message>
        <source>Обробка даних в DBF-файлах: наявність інформації, імпорт та видалення таблиць, перекодування ключів</source>
        <translation>DBF fayllarındakı verilənlərin emalı: məlumatın mövcudluğu, cədvəllərin idxalı və silinməsi, açarların yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Відображати назви реквізитів</source>
        <translation>Rekvizitlərin adlarını göstər</translation>
    </message>
    <message>
        <source>Відмітити всі</source>
        <translation>Hamısını qeyd et</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Вибір файлів</source>
        <translation>Faylların seçimi</translation>
    </message>
    <message>
        <source>Шлях до DBF таблиць:</source>
        <translation>DBF cədvəllərinə yol:</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>Fayl</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Назва розрізу</source>
        <translation>Kəsiyin adı</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Назва області</source>
        <translation>Regionun adı</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Назва групи</source>
        <translation>Qrupun adı</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>Назва території</source>
        <translation>Ərazinin adı</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Назва ЛПЗ</source>
        <translation>Tibb müəssisəsinin adı</translation>
    </message>
    <message>
        <source>Підрозділ</source>
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>Назва підрозділу</source>
        <translation>Bölmənin adı</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Наявність форм</source>
        <translation>Formaların mövcudluğu</translation>
    </message>
    <message>
        <source>Наявність таблиць</source>
        <translation>Cədvəllərin mövcudluğu</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Перокодування кодів</source>
        <translation>Kodların yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Зберегти протокол</source>
        <translation>Protokolu yadda saxla</translation>
    </message>
    <message>
        <source>Блокнот</source>
        <translation>Bloknot</translation>
    </message>
    <message>
        <source>Відкрити протокол в редакторі</source>
        <translation>Protokolu redaktorda aç</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Очистити протокол</source>
        <translation>Protokolu təmizlə</translation>
    </message>
    <message>
        <source>Формувати</source>
        <translation>Formalaşdır</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Fayla formalaşdır</translation>
    </message>
    <message>
        <source>Немає записів для виводу!</source>
        <translation>Çıxarış üçün yazı yoxdur!</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Yenidən kodlaşdır</translation>
    </message>
    <message>
        <source>Перекодувати вибрані реквізити</source>
        <translation>Seçilmiş rekvizitləri yenidən kodlaşdır</translation>
    </message>
    <message>
        <source>Таблиці: </source>
        <translation>Cədvəllər: </translation>
    </message>
    <message>
        <source> не буде враховано.</source>
        <translation> nəzərə alınmayacaq.</translation>
    </message>
    <message>
        <source>Такі таблиці вже є в списку.</source>
        <translation>Belə cədvəllər artıq siyahıdadır.</translation>
    </message>
    <message>
        <source>Не правильна структура : </source>
        <translation>Struktur düzgün deyil : </translation>
    </message>
    <message>
        <source>Немає таблиць для виводу!</source>
        <translation>Çıxarış üçün cədvəl yoxdur!</translation>
    </message>
    <message>
        <source>Не вдалося сформувати список форм: </source>
        <translation>Formalar siyahısını formalaşdırmaq mümkün olmadı: </translation>
    </message>
    <message>
        <source>У відмічених для імпорту таблицях є реквізити, що відсутні в довідниках!</source>
        <translation>İdxal üçün qeyd olunmuş cədvəllərdə məlumat kitabçalarında olmayan rekvizitlər var!</translation>
    </message>
    <message>
        <source>Продовжити процедуру імпорту?</source>
        <translation>İdxal proseduru davam etdirilsin?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт таблиць...</source>
        <translation>Gözləyin. Cədvəllərin idxalı icra olunur...</translation>
    </message>
    <message>
        <source>У відмічених таблицях буде перекодовано вибрані реквізити</source>
        <translation>Qeyd olunmuş cədvəllərdə seçilmiş rekvizitlər yenidən kodlaşdırılacaq</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Davam edilsin?</translation>
    </message>
    <message>
        <source>Невдається відкрити файл: </source>
        <translation>Faylı açmaq mümkün deyil: </translation>
    </message>
    <message>
        <source>По даній команді буде проведено процедуру видалення відмічених таблиць!</source>
        <translation>Bu əmrlə qeyd olunmuş cədvəllərin silinməsi proseduru icra ediləcək!</translation>
    </message>
    <message>
        <source>Відсутність інформації</source>
        <translation>Məlumatın olmaması</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Çap et</translation>
    </message>
    <message>
        <source>Друкувати протокол</source>
        <translation>Protokolu çap et</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>Шрифт протоколу</source>
        <translation>Protokolun şrifti</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Baxış</translation>
    </message>
    <message>
        <source>Перегляд протоколу</source>
        <translation>Protokola baxış</translation>
    </message>
    <message>
        <source>Скасувати фільтр</source>
        <translation>Süzgəci ləğv et</translation>
    </message>
    <message>
        <source>Протокол </source>
        <translation>Protokol </translation>
    </message>
    <message>
        <source> - не є цілим числом!</source>
        <translation> - tam ədəd deyil!</translation>
    </message>
    <message>
        <source>Вибіріть файл для порівняння!</source>
        <translation>Müqayisə üçün fayl seçin!</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
</context>
<context>
    <name>exchange::TDoubleRecDBFUserChoiceFrm</name>
    <message>
        <source>Створення дублів таблиць</source>
        <translation>Cədvəllərin dublikatlarının yaradılması</translation>
    </message>
    <message>
        <source>Перекодування таблиць за заданими параметрами приведе до створення в DBF-файлах дублів таблиць.<byte value="xd"/>
Можливі причини:<byte value="xd"/>
    - Нові реквізити співпадають з реквізитами вже існуючих таблиць;<byte value="xd"/>
    - Декілька таблиць будуть перекодовані на однакові коди.<byte value="xd"/>
<byte value="xd"/>
Коди реквізитів таблиць, які дублюються:</source>
        <translation>Cədvəllərin verilmiş parametrlər üzrə yenidən kodlaşdırılması DBF fayllarında cədvəllərin dublikatlarının yaranmasına gətirib çıxaracaq.<byte value="xd"/>
Mümkün səbəblər:<byte value="xd"/>
    - Yeni rekvizitlər artıq mövcud olan cədvəllərin rekvizitləri ilə üst-üstə düşür;<byte value="xd"/>
    - Bir neçə cədvəl eyni kodlara yenidən kodlaşdırılacaq.<byte value="xd"/>
<byte value="xd"/>
Təkrarlanan cədvəllərin rekvizit kodları:</translation>
    </message>
    <message>
        <source>Пропустити перекодування даної таблиці</source>
        <translation>Bu cədvəlin yenidən kodlaşdırılmasını ötür</translation>
    </message>
    <message>
        <source>Відмінити перекодування</source>
        <translation>Yenidən kodlaşdırmanı ləğv et</translation>
    </message>
</context>
<context>
    <name>exchange::TExportSysTables</name>
    <message>
        <source>Експорт довідників</source>
        <translation>Məlumat kitabçalarının ixracı</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці експорту</source>
        <translation>İxrac cədvəlinin adı</translation>
    </message>
    <message>
        <source>Скасувати експорт</source>
        <translation>İxracı ləğv et</translation>
    </message>
    <message>
        <source>Перезаписувати файл</source>
        <translation>Faylın üzərinə yaz</translation>
    </message>
    <message>
        <source>Додавати дані в файл</source>
        <translation>Verilənləri fayla əlavə et</translation>
    </message>
    <message>
        <source>Експортувати в &amp;DBF формат</source>
        <translation>&amp;DBF formatına ixrac et</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>İxrac et</translation>
    </message>
    <message>
        <source>Додаткові параметри фільтрації</source>
        <translation>Əlavə süzgəc parametrləri</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>İxrac</translation>
    </message>
    <message>
        <source>Режим експорту:</source>
        <translation>İxrac rejimi:</translation>
    </message>
    <message>
        <source>Не заданий шлях експорту довідників!</source>
        <translation>Məlumat kitabçalarının ixrac yolu verilməyib!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте експортувати обрані довідники?</source>
        <translation>Seçilmiş məlumat kitabçalarını həqiqətən ixrac etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується експорт довідників...</source>
        <translation>Gözləyin. Məlumat kitabçalarının ixracı icra olunur...</translation>
    </message>
    <message>
        <source>Початок експорту довідників.</source>
        <translation>Məlumat kitabçalarının ixracının başlanğıcı.</translation>
    </message>
    <message>
        <source>Експорт довідників виконано.</source>
        <translation>Məlumat kitabçalarının ixracı icra edildi.</translation>
    </message>
    <message>
        <source>Експорт довідників скасовано.</source>
        <translation>Məlumat kitabçalarının ixracı ləğv edildi.</translation>
    </message>
    <message>
        <source>Не можливо виконати експорт, оскільки відсутні довідники!</source>
        <translation>Məlumat kitabçaları olmadığı üçün ixracı icra etmək mümkün deyil!</translation>
    </message>
</context>
<context>
    <name>exchange::TExportTables</name>
    <message>
        <source>Експорт таблиць</source>
        <translation>Cədvəllərin ixracı</translation>
    </message>
    <message>
        <source>Скасувати експорт</source>
        <translation>İxracı ləğv et</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>İxrac et</translation>
    </message>
    <message>
        <source>Експорт з реквізитами користувача</source>
        <translation>İstifadəçi rekvizitləri ilə ixrac</translation>
    </message>
    <message>
        <source>Налаштування реквізитів користувача</source>
        <translation>İstifadəçi rekvizitlərinin tənzimlənməsi</translation>
    </message>
    <message>
        <source>Реквізити експорту: %1</source>
        <translation>İxrac rekvizitləri: %1</translation>
    </message>
    <message>
        <source>Режим реквізитів:   Задані</source>
        <translation>Rekvizitlər rejimi:   Verilmiş</translation>
    </message>
    <message>
        <source>Задані</source>
        <translation>Verilmiş</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Mövcuddur</translation>
    </message>
    <message>
        <source>Перезаписувати файл</source>
        <translation>Faylın üzərinə yaz</translation>
    </message>
    <message>
        <source>Додавати дані в файл</source>
        <translation>Verilənləri fayla əlavə et</translation>
    </message>
    <message>
        <source>Експортувати нульові рядки</source>
        <translation>Sıfır sətirləri ixrac et</translation>
    </message>
    <message>
        <source>Не експортувати нульові рядки</source>
        <translation>Sıfır sətirləri ixrac etmə</translation>
    </message>
    <message>
        <source>Експорт</source>
        <translation>İxrac</translation>
    </message>
    <message>
        <source>Режим експорту:</source>
        <translation>İxrac rejimi:</translation>
    </message>
    <message>
        <source>Вибрані таблиці</source>
        <translation>Seçilmiş cədvəllər</translation>
    </message>
    <message>
        <source>Перегляд таблиці</source>
        <translation>Cədvələ baxış</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Не можливо виконати експорт таблиць,
оскільки відсутні ЛПЗ!</source>
        <translation>Tibb müəssisələri olmadığı üçün
cədvəllərin ixracını icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не заданий шлях експорту таблиць!</source>
        <translation>Cədvəllərin ixrac yolu verilməyib!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте експортувати обрані таблиці?</source>
        <translation>Seçilmiş cədvəlləri həqiqətən ixrac etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується експорт таблиць...</source>
        <translation>Gözləyin. Cədvəllərin ixracı icra olunur...</translation>
    </message>
    <message>
        <source>Для експорту з реквізитами користувача,
необхідно відмітити тільки один ЛПЗ!</source>
        <translation>İstifadəçi rekvizitləri ilə ixrac üçün
yalnız bir tibb müəssisəsini qeyd etmək lazımdır!</translation>
    </message>
    <message>
        <source>Для експорту з реквізитами користувача,
необхідно встановити режим експоту - Перезаписувати файл!</source>
        <translation>İstifadəçi rekvizitləri ilə ixrac üçün
ixrac rejimini - Faylın üzərinə yaz - təyin etmək lazımdır!</translation>
    </message>
</context>
<context>
    <name>exchange::TImportSelectPathDial</name>
    <message>
        <source>Вкладені папки: %1</source>
        <translation>İç qovluqlar: %1</translation>
    </message>
    <message>
        <source>проглядати</source>
        <translation>nəzərdən keçir</translation>
    </message>
    <message>
        <source>не проглядати</source>
        <translation>nəzərdən keçirmə</translation>
    </message>
    <message>
        <source>Огляд папок і файлів</source>
        <translation>Qovluqlara və fayllara baxış</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Вибір папок, файлів</source>
        <translation>Qovluqların, faylların seçimi</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Скасувати вибір</source>
        <translation>Seçimi ləğv et</translation>
    </message>
    <message>
        <source>Перегляд вкладених папок при імпорті</source>
        <translation>İdxal zamanı iç qovluqlara baxış</translation>
    </message>
    <message>
        <source>Папки і файли, що імпортуються: </source>
        <translation>İdxal edilən qovluqlar və fayllar: </translation>
    </message>
</context>
<context>
    <name>exchange::TImportSysTables</name>
    <message>
        <source>Імпорт довідників</source>
        <translation>Məlumat kitabçalarının idxalı</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці імпорту</source>
        <translation>İdxal cədvəlinin adı</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Скасувати імпорт системних таблиць</source>
        <translation>Sistem cədvəllərinin idxalını ləğv et</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Xeyr</translation>
    </message>
    <message>
        <source>Зберігати дані користувача у довідн.&quot;Назви стовпців&quot;</source>
        <translation>&quot;Sütun adları&quot; məlumat kitabçasında istifadəçi verilənlərini saxla</translation>
    </message>
    <message>
        <source>Відсутні в DBF файлі</source>
        <translation>DBF faylında yoxdur</translation>
    </message>
    <message>
        <source>Відсутні в базі</source>
        <translation>Bazada yoxdur</translation>
    </message>
    <message>
        <source>З відмінностями</source>
        <translation>Fərqlərlə</translation>
    </message>
    <message>
        <source>Формувати протокол в Excel</source>
        <translation>Protokolu Excel-də formalaşdır</translation>
    </message>
    <message>
        <source>Звичайне порівняння</source>
        <translation>Adi müqayisə</translation>
    </message>
    <message>
        <source>Порівняння файлів для видалення</source>
        <translation>Silinmə üçün faylların müqayisəsi</translation>
    </message>
    <message>
        <source>Формувати протокол в Excell</source>
        <translation>Protokolu Excel-də formalaşdır</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>Імпортувати системні таблиці</source>
        <translation>Sistem cədvəllərini idxal et</translation>
    </message>
    <message>
        <source>Порівняння довідників</source>
        <translation>Məlumat kitabçalarının müqayisəsi</translation>
    </message>
    <message>
        <source>Порівняти довідники</source>
        <translation>Məlumat kitabçalarını müqayisə et</translation>
    </message>
    <message>
        <source>Вилучити записи</source>
        <translation>Yazıları sil</translation>
    </message>
    <message>
        <source>Протокол вилучення</source>
        <translation>Silinmə protokolu</translation>
    </message>
    <message>
        <source>Відображати в протоколі записи</source>
        <translation>Protokolda yazıları göstər</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>İdxal</translation>
    </message>
    <message>
        <source>Порівняння</source>
        <translation>Müqayisə</translation>
    </message>
    <message>
        <source>Вилучення</source>
        <translation>Silinmə</translation>
    </message>
    <message>
        <source>Формат:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте імпортувати обрані довідники?</source>
        <translation>Seçilmiş məlumat kitabçalarını həqiqətən idxal etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Вибрані довідники будуть замінені довідниками, що імпортуються!</source>
        <translation>Seçilmiş məlumat kitabçaları idxal edilən məlumat kitabçaları ilə əvəz ediləcək!</translation>
    </message>
    <message>
        <source>Не заданий шлях імпорту довідників!</source>
        <translation>Məlumat kitabçalarının idxal yolu verilməyib!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт довідників...</source>
        <translation>Gözləyin. Məlumat kitabçalarının idxalı icra olunur...</translation>
    </message>
    <message>
        <source>Початок імпорту довідників.</source>
        <translation>Məlumat kitabçalarının idxalının başlanğıcı.</translation>
    </message>
    <message>
        <source>Імпорт довідників виконано.</source>
        <translation>Məlumat kitabçalarının idxalı icra edildi.</translation>
    </message>
    <message>
        <source>Імпорт довідників скасовано.</source>
        <translation>Məlumat kitabçalarının idxalı ləğv edildi.</translation>
    </message>
    <message>
        <source>Не заданий шлях до довідників!</source>
        <translation>Məlumat kitabçalarına yol verilməyib!</translation>
    </message>
    <message>
        <source>Вибіріть записи, які потрібно виводити!</source>
        <translation>Çıxarılmalı olan yazıları seçin!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується порівняння довідників...</source>
        <translation>Gözləyin. Məlumat kitabçaları müqayisə edilir...</translation>
    </message>
    <message>
        <source>Початок порівняння довідників</source>
        <translation>Məlumat kitabçalarının müqayisəsinin başlanğıcı</translation>
    </message>
    <message>
        <source>Порівняння довідників виконане.</source>
        <translation>Məlumat kitabçalarının müqayisəsi icra edildi.</translation>
    </message>
    <message>
        <source>Порівняння довідників скасовано.</source>
        <translation>Məlumat kitabçalarının müqayisəsi ləğv edildi.</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується процедура...</source>
        <translation>Gözləyin. Prosedur icra olunur...</translation>
    </message>
    <message>
        <source>Початок процедури</source>
        <translation>Prosedurun başlanğıcı</translation>
    </message>
    <message>
        <source>Процедура виконана.</source>
        <translation>Prosedur icra edildi.</translation>
    </message>
    <message>
        <source>Процедура скасована.</source>
        <translation>Prosedur ləğv edildi.</translation>
    </message>
    <message>
        <source>Не можливо виконати імпорт, оскільки відсутні довідники!</source>
        <translation>Məlumat kitabçaları olmadığı üçün idxalı icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не можливо виконати порівняння, оскільки відсутні довідники!</source>
        <translation>Məlumat kitabçaları olmadığı üçün müqayisəni icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не можливо виконати процедуру, оскільки відсутні довідники!</source>
        <translation>Məlumat kitabçaları olmadığı üçün proseduru icra etmək mümkün deyil!</translation>
    </message>
</context>
<context>
    <name>exchange::TImportTables</name>
    <message>
        <source>Імпорт таблиць</source>
        <translation>Cədvəllərin idxalı</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Скасувати імпорт таблиць</source>
        <translation>Cədvəllərin idxalını ləğv et</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>Імпортувати таблиці</source>
        <translation>Cədvəlləri idxal et</translation>
    </message>
    <message>
        <source>Порівняти</source>
        <translation>Müqayisə et</translation>
    </message>
    <message>
        <source>Порівняти таблиці</source>
        <translation>Cədvəlləri müqayisə et</translation>
    </message>
    <message>
        <source>Режим реквізитів:   Задані</source>
        <translation>Rekvizitlər rejimi:   Verilmiş</translation>
    </message>
    <message>
        <source>Імпорт таблиць по заданим реквізитам</source>
        <translation>Cədvəllərin verilmiş rekvizitlər üzrə idxalı</translation>
    </message>
    <message>
        <source>Присутні</source>
        <translation>Mövcuddur</translation>
    </message>
    <message>
        <source>Імпорт таблиць по присутнім реквізитам</source>
        <translation>Cədvəllərin mövcud rekvizitlər üzrə idxalı</translation>
    </message>
    <message>
        <source>Відсутні в DBF файлі</source>
        <translation>DBF faylında yoxdur</translation>
    </message>
    <message>
        <source>Відсутні в базі</source>
        <translation>Bazada yoxdur</translation>
    </message>
    <message>
        <source>З відмінностями</source>
        <translation>Fərqlərlə</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>İdxal</translation>
    </message>
    <message>
        <source>Порівняння</source>
        <translation>Müqayisə</translation>
    </message>
    <message>
        <source>Записи</source>
        <translation>Yazılar</translation>
    </message>
    <message>
        <source>Не можливо виконати дію,
оскільки відсутні ЛПЗ!</source>
        <translation>Tibb müəssisələri olmadığı üçün
əməliyyatı icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не заданий шлях імпорту таблиць!</source>
        <translation>Cədvəllərin idxal yolu verilməyib!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте імпортувати обрані таблиці?</source>
        <translation>Seçilmiş cədvəlləri həqiqətən idxal etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт таблиць...</source>
        <translation>Gözləyin. Cədvəllərin idxalı icra olunur...</translation>
    </message>
    <message>
        <source>Не заданий шлях до таблиць!</source>
        <translation>Cədvəllərə yol verilməyib!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується порівняння таблиць...</source>
        <translation>Gözləyin. Cədvəllər müqayisə edilir...</translation>
    </message>
    <message>
        <source>Порівняння таблиць</source>
        <translation>Cədvəllərin müqayisəsi</translation>
    </message>
</context>
<context>
    <name>exchange::TImportZentravSysTables</name>
    <message>
        <source>Імпорт довідників з &quot;Зентраву&quot; (DOS)</source>
        <translation>&quot;Zentrav&quot; (DOS) proqramından məlumat kitabçalarının idxalı</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці імпорту</source>
        <translation>İdxal cədvəlinin adı</translation>
    </message>
    <message>
        <source>Скасувати імпорт</source>
        <translation>İdxalı ləğv et</translation>
    </message>
    <message>
        <source>Скасувати імпорт довідників</source>
        <translation>Məlumat kitabçalarının idxalını ləğv et</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Xeyr</translation>
    </message>
    <message>
        <source>Імпортувати</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>Імпортувати системні таблиці</source>
        <translation>Sistem cədvəllərini idxal et</translation>
    </message>
    <message>
        <source>Імпорт</source>
        <translation>İdxal</translation>
    </message>
    <message>
        <source>Не заданий шлях імпорту довідників!</source>
        <translation>Məlumat kitabçalarının idxal yolu verilməyib!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте імпортувати обрані довідники?</source>
        <translation>Seçilmiş məlumat kitabçalarını həqiqətən idxal etmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Вибрані довідники будуть замінені довідниками, що імпортуються!</source>
        <translation>Seçilmiş məlumat kitabçaları idxal edilən məlumat kitabçaları ilə əvəz ediləcək!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт довідників...</source>
        <translation>Gözləyin. Məlumat kitabçalarının idxalı icra olunur...</translation>
    </message>
    <message>
        <source>Початок імпорту довідників.</source>
        <translation>Məlumat kitabçalarının idxalının başlanğıcı.</translation>
    </message>
    <message>
        <source>Імпорт довідників виконано.</source>
        <translation>Məlumat kitabçalarının idxalı icra edildi.</translation>
    </message>
    <message>
        <source>Імпорт довідників скасовано.</source>
        <translation>Məlumat kitabçalarının idxalı ləğv edildi.</translation>
    </message>
    <message>
        <source>Фільтрація</source>
        <translation>Süzmə</translation>
    </message>
    <message>
        <source>Режим фільтрації імпорту</source>
        <translation>İdxalın süzmə rejimi</translation>
    </message>
    <message>
        <source>Імпорт довідників</source>
        <translation>Məlumat kitabçalarının idxalı</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
    <message>
        <source>Не можливо виконати імпорт, оскільки відсутні довідники!</source>
        <translation>Məlumat kitabçaları olmadığı üçün idxalı icra etmək mümkün deyil!</translation>
    </message>
</context>
<context>
    <name>exchange::TRenameForm</name>
    <message>
        <source>Продовжити процедуру перекодування?</source>
        <translation>Yenidən kodlaşdırma proseduru davam etdirilsin?</translation>
    </message>
    <message>
        <source>Підтвердження...</source>
        <translation>Təsdiq...</translation>
    </message>
    <message>
        <source>Не вибрана форма або таблиця для перекодування!</source>
        <translation>Yenidən kodlaşdırma üçün forma və ya cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Протокол перекодування</source>
        <translation>Yenidən kodlaşdırma protokolu</translation>
    </message>
    <message>
        <source>Видаляти вімічені таблиці з бази?</source>
        <translation>Qeyd olunmuş cədvəllər bazadan silinsin?</translation>
    </message>
    <message>
        <source>Протокол видалення</source>
        <translation>Silinmə protokolu</translation>
    </message>
    <message>
        <source>Назва довідника</source>
        <translation>Məlumat kitabçasının adı</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Çap et</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Baxış</translation>
    </message>
    <message>
        <source>Перекодування відповідних показників</source>
        <translation>Müvafiq göstəricilərin yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>Таблиці: SPPOK (CHISLIT, ZNAMET), WCONMT (PVIR), WCONMF (PVIR), WCONMG (CHISLIT, ZNAMEN), SUM47 (ALG47)</source>
        <translation>Cədvəllər: SPPOK (CHISLIT, ZNAMET), WCONMT (PVIR), WCONMF (PVIR), WCONMG (CHISLIT, ZNAMEN), SUM47 (ALG47)</translation>
    </message>
    <message>
        <source>Таблиця PMAKET ( NZAP, FORMA)</source>
        <translation>PMAKET cədvəli ( NZAP, FORMA)</translation>
    </message>
    <message>
        <source>Таблиця STABLES (NAZV, NSH, NRASTR)</source>
        <translation>STABLES cədvəli (NAZV, NSH, NRASTR)</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Перекодування кодів форм в довідниках</source>
        <translation>Məlumat kitabçalarında forma kodlarının yenidən kodlaşdırılması</translation>
    </message>
    <message>
        <source>Видалення опису форм/таблиць в довідниках</source>
        <translation>Məlumat kitabçalarında forma/cədvəl təsvirinin silinməsi</translation>
    </message>
    <message>
        <source>Форми</source>
        <translation>Formalar</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Yenidən kodlaşdır</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Вибрати все</source>
        <translation>Hamısını seç</translation>
    </message>
    <message>
        <source>Вибрати всі довідники</source>
        <translation>Bütün məlumat kitabçalarını seç</translation>
    </message>
    <message>
        <source>Зняти вибір</source>
        <translation>Seçimi götür</translation>
    </message>
    <message>
        <source>Зняти вибір всіх довідників</source>
        <translation>Bütün məlumat kitabçalarının seçimini götür</translation>
    </message>
    <message>
        <source>Враховувати додаткові поля в довідниках</source>
        <translation>Məlumat kitabçalarında əlavə sahələri nəzərə al</translation>
    </message>
    <message>
        <source>Код: </source>
        <translation>Kod: </translation>
    </message>
    <message>
        <source>Новий код:</source>
        <translation>Yeni kod:</translation>
    </message>
</context>
<context>
    <name>exchange::TTrevaskExportProperties</name>
    <message>
        <source>Використовувати таблицю перекодування ЛПЗ з файлу – ReCodeLPZ.txt</source>
        <translation>Tibb müəssisələrinin yenidən kodlaşdırma cədvəlini fayldan istifadə et – ReCodeLPZ.txt</translation>
    </message>
    <message>
        <source>Реквізити користувача</source>
        <translation>İstifadəçi rekvizitləri</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Коментар</source>
        <translation>Şərh</translation>
    </message>
</context>
<context>
    <name>exchange::TUpdateSysTables</name>
    <message>
        <source>Оновлення довідників</source>
        <translation>Məlumat kitabçalarının yenilənməsi</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Перервати оновлення довідників</source>
        <translation>Məlumat kitabçalarının yenilənməsini dayandır</translation>
    </message>
    <message>
        <source>Довідник</source>
        <translation>Məlumat kitabçası</translation>
    </message>
    <message>
        <source>Назва довідника</source>
        <translation>Məlumat kitabçasının adı</translation>
    </message>
    <message>
        <source>Імя таблиці імпорту</source>
        <translation>İdxal cədvəlinin adı</translation>
    </message>
    <message>
        <source>Помилка</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується імпорт довідників...</source>
        <translation>Gözləyin. Məlumat kitabçalarının idxalı icra olunur...</translation>
    </message>
    <message>
        <source>Процес завершено.</source>
        <translation>Proses başa çatdı.</translation>
    </message>
</context>
<context>
    <name>exchange::TableViewPage</name>
    <message>
        <source>Помилка при виконанні запиту!
Код помилки: %1
%2</source>
        <translation>Sorğu icra edilərkən xəta!
Xətanın kodu: %1
%2</translation>
    </message>
</context>
<context>
    <name>exchange::TdfmExportStupidFileDialog</name>
    <message>
        <source>Експорт записів довідника</source>
        <translation>Məlumat kitabçası yazılarının ixracı</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Скасувати експорт</source>
        <translation>İxracı ləğv et</translation>
    </message>
    <message>
        <source>перед виконанням</source>
        <translation>icradan əvvəl</translation>
    </message>
    <message>
        <source>після завершення</source>
        <translation>başa çatdıqdan sonra</translation>
    </message>
    <message>
        <source>Експортувати</source>
        <translation>İxrac et</translation>
    </message>
    <message>
        <source>додавання</source>
        <translation>əlavəetmə</translation>
    </message>
    <message>
        <source>вилучення</source>
        <translation>silinmə</translation>
    </message>
    <message>
        <source>перезаписувати</source>
        <translation>üzərinə yaz</translation>
    </message>
    <message>
        <source>дописувати</source>
        <translation>sonuna əlavə et</translation>
    </message>
    <message>
        <source>Папка експорту</source>
        <translation>İxrac qovluğu</translation>
    </message>
    <message>
        <source>Папка экспорта:</source>
        <translation>İxrac qovluğu:</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Ім&apos;я файлу:</source>
        <translation>Faylın adı:</translation>
    </message>
    <message>
        <source>Створювати файл для:</source>
        <translation>Fayl bunun üçün yaradılsın:</translation>
    </message>
    <message>
        <source>Файл експорту: </source>
        <translation>İxrac faylı: </translation>
    </message>
    <message>
        <source>Показувати діалог експорту:</source>
        <translation>İxrac dialoqunu göstər:</translation>
    </message>
    <message>
        <source>Вкажіть шлях експорту, обравши папку експорту довідника!</source>
        <translation>Məlumat kitabçasının ixrac qovluğunu seçərək ixrac yolunu göstərin!</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується експорт довідника...</source>
        <translation>Gözləyin. Məlumat kitabçasının ixracı icra olunur...</translation>
    </message>
</context>
<context>
    <name>exchange::TfrmFilterAlgExpOpt</name>
    <message>
        <source>Додаткові параметри фільтрації експорту</source>
        <translation>İxracın əlavə süzgəc parametrləri</translation>
    </message>
    <message>
        <source>Використовувати наступні поля для фільтрації довідників:</source>
        <translation>Məlumat kitabçalarının süzülməsi üçün aşağıdakı sahələrdən istifadə et:</translation>
    </message>
    <message>
        <source>Форма, Таблиця або П-вираз</source>
        <translation>Forma, Cədvəl və ya Sağ ifadə</translation>
    </message>
    <message>
        <source>Таблиця або П-вираз</source>
        <translation>Cədvəl və ya Sağ ifadə</translation>
    </message>
    <message>
        <source>Форма, таблиця або Чисельник, Знаменник</source>
        <translation>Forma, cədvəl və ya Surət, Məxrəc</translation>
    </message>
    <message>
        <source>Форма або Чисельник, Знаменник</source>
        <translation>Forma və ya Surət, Məxrəc</translation>
    </message>
    <message>
        <source>Таблиця або Алгоритм</source>
        <translation>Cədvəl və ya Alqoritm</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>maintenance::ConfirmTablesQuestion</name>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Bəli</translation>
    </message>
    <message>
        <source>&amp;Ні</source>
        <translation>&amp;Xeyr</translation>
    </message>
</context>
<context>
    <name>maintenance::KeySetEditor</name>
    <message>
        <source>Взяти розріз, вибраний у дереві</source>
        <translation>Ağacda seçilmiş kəsiyi götür</translation>
    </message>
    <message>
        <source>Взяти вузол, вибраний у дереві ЛПЗ</source>
        <translation>Tibb müəssisələri ağacında seçilmiş düyünü götür</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Вибір</source>
        <translation>Seçim</translation>
    </message>
</context>
<context>
    <name>maintenance::KeySetRowsWindow</name>
    <message>
        <source>Протокол (%1.txt)</source>
        <translation>Protokol (%1.txt)</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Копіювати</source>
        <translation>Surətini çıxar</translation>
    </message>
    <message>
        <source>Перекодувати</source>
        <translation>Yenidən kodlaşdır</translation>
    </message>
    <message>
        <source> поточну таблицю</source>
        <translation> cari cədvəl</translation>
    </message>
    <message>
        <source> відмічені таблиці</source>
        <translation> qeyd olunmuş cədvəllər</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Необхідно вибрати таблицю або відмітити таблиці в дереві!</source>
        <translation>Cədvəl seçmək və ya ağacda cədvəlləri qeyd etmək lazımdır!</translation>
    </message>
    <message>
        <source>Записи з вибраними реквізитами буде видалено з таблиць: %1.<byte value="xd"/>
Продовжити?</source>
        <translation>Seçilmiş rekvizitli yazılar bu cədvəllərdən silinəcək: %1.<byte value="xd"/>
Davam edilsin?</translation>
    </message>
</context>
<context>
    <name>maintenance::KeySetWindow</name>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
</context>
<context>
    <name>maintenance::TConfirmSaveDlg</name>
    <message>
        <source>Збереження таблиці</source>
        <translation>Cədvəlin yadda saxlanması</translation>
    </message>
    <message>
        <source>&amp;Так</source>
        <translation>&amp;Bəli</translation>
    </message>
    <message>
        <source>Т&amp;ак для всих</source>
        <translation>&amp;Hamısı üçün bəli</translation>
    </message>
    <message>
        <source>Пропуст&amp;ити</source>
        <translation>Ö&amp;tür</translation>
    </message>
    <message>
        <source>&amp;Відмінити</source>
        <translation>&amp;Ləğv et</translation>
    </message>
    <message>
        <source>Замінити існуючі записи?</source>
        <translation>Mövcud yazılar əvəz edilsin?</translation>
    </message>
</context>
<context>
    <name>maintenance::TConfirmTablesDialog</name>
    <message>
        <source>Підтвердження видалення таблиці</source>
        <translation>Cədvəlin silinməsinin təsdiqi</translation>
    </message>
    <message>
        <source>Таблиця %1 містить дані!<byte value="xd"/>
Видалити таблицю разом з даними?</source>
        <translation>%1 cədvəlində verilənlər var!<byte value="xd"/>
Cədvəl verilənlərlə birlikdə silinsin?</translation>
    </message>
</context>
<context>
    <name>maintenance::TConfirmTablesWarningDlg</name>
    <message>
        <source>Підтвердження операції</source>
        <translation>Əməliyyatın təsdiqi</translation>
    </message>
</context>
<context>
    <name>maintenance::TCopyTabl</name>
    <message>
        <source>Таблиця 1</source>
        <translation>Cədvəl 1</translation>
    </message>
    <message>
        <source>Таблиця 2</source>
        <translation>Cədvəl 2</translation>
    </message>
</context>
<context>
    <name>maintenance::TCreateTables</name>
    <message>
        <source>Протокол (TableCreateProtocol.txt)</source>
        <translation>Protokol (TableCreateProtocol.txt)</translation>
    </message>
    <message>
        <source>Створення, очистка та видалення таблиць</source>
        <translation>Cədvəllərin yaradılması, təmizlənməsi və silinməsi</translation>
    </message>
    <message>
        <source>Створити таблиці</source>
        <translation>Cədvəlləri yarat</translation>
    </message>
    <message>
        <source>Створити відмічені таблиці, яких немає в базі</source>
        <translation>Bazada olmayan qeyd olunmuş cədvəlləri yarat</translation>
    </message>
    <message>
        <source>Очистити таблиці</source>
        <translation>Cədvəlləri təmizlə</translation>
    </message>
    <message>
        <source>Видалити всі записи відмічених таблиць</source>
        <translation>Qeyd olunmuş cədvəllərin bütün yazılarını sil</translation>
    </message>
    <message>
        <source>Видалити таблиці</source>
        <translation>Cədvəlləri sil</translation>
    </message>
    <message>
        <source>Видалити відмічені таблиці з бази</source>
        <translation>Qeyd olunmuş cədvəlləri bazadan sil</translation>
    </message>
    <message>
        <source>Перестворити таблиці</source>
        <translation>Cədvəlləri yenidən yarat</translation>
    </message>
    <message>
        <source>Привести відмічені таблиці до опису в довіднику, зберігши записи</source>
        <translation>Qeyd olunmuş cədvəlləri yazıları saxlamaqla məlumat kitabçasındakı təsvirə uyğunlaşdır</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
    <message>
        <source>Необхідно відмітити таблиці в дереві!</source>
        <translation>Ağacda cədvəlləri qeyd etmək lazımdır!</translation>
    </message>
    <message>
        <source>Всі записи відмічених таблиць буде видалено: %1.</source>
        <translation>Qeyd olunmuş cədvəllərin bütün yazıları silinəcək: %1.</translation>
    </message>
    <message>
        <source>Відмічені таблиці буде видалено з бази: %1.</source>
        <translation>Qeyd olunmuş cədvəllər bazadan silinəcək: %1.</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Davam edilsin?</translation>
    </message>
</context>
<context>
    <name>maintenance::TDeleteTabl</name>
    <message>
        <source>Реквізити</source>
        <translation>Rekvizitlər</translation>
    </message>
</context>
<context>
    <name>maintenance::TRecodeTabl</name>
    <message>
        <source>Старі реквізити</source>
        <translation>Köhnə rekvizitlər</translation>
    </message>
    <message>
        <source>Нові реквізити</source>
        <translation>Yeni rekvizitlər</translation>
    </message>
</context>
<context>
    <name>office::PreviewWindow</name>
    <message>
        <source>Перегляд</source>
        <translation>Baxış</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Орієтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Змінити орієнтацію</source>
        <translation>Oriyentasiyanı dəyiş</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Miqyas:</translation>
    </message>
    <message>
        <source>Вийти</source>
        <translation>Çıx</translation>
    </message>
    <message>
        <source>По Ширині</source>
        <translation>Enə görə</translation>
    </message>
    <message>
        <source>По Висоті</source>
        <translation>Hündürlüyə görə</translation>
    </message>
    <message>
        <source>Вся Сторінка</source>
        <translation>Bütün səhifə</translation>
    </message>
</context>
<context>
    <name>office::RichProtocolPane</name>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Word</translation>
    </message>
    <message>
        <source>Очистити</source>
        <translation>Təmizlə</translation>
    </message>
    <message>
        <source>Протокол контролю (%1)</source>
        <translation>Nəzarət protokolu (%1)</translation>
    </message>
</context>
<context>
    <name>office::TFormPrint</name>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Дія (Опис)</source>
        <translation>Əməliyyat (Təsvir)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Друк форми</source>
        <translation>Formanın çapı</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Довідник форм</source>
        <translation>Formalar məlumat kitabçası</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Відмітити всі таблиці</source>
        <translation>Bütün cədvəlləri qeyd et</translation>
    </message>
    <message>
        <source>Зняти відмітку з усіх таблиць</source>
        <translation>Bütün cədvəllərdən qeydi götür</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Formalaşdır</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Пустий бланк</source>
        <translation>Boş blank</translation>
    </message>
    <message>
        <source>Відмітити всі табиці</source>
        <translation>Bütün cədvəlləri qeyd et</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
    <message>
        <source>Закрити вікно (Esc)</source>
        <translation>Pəncərəni bağla (Esc)</translation>
    </message>
    <message>
        <source>Реквізити титульного листа та підпису</source>
        <translation>Titul vərəqinin və imzanın rekvizitləri</translation>
    </message>
    <message>
        <source>Організація:</source>
        <translation>Təşkilat:</translation>
    </message>
    <message>
        <source>Адреса:</source>
        <translation>Ünvan:</translation>
    </message>
    <message>
        <source>Код за ЄДРПОУ:</source>
        <translation>VÖEN kodu:</translation>
    </message>
    <message>
        <source>Код території<byte value="xd"/>
(КОАТУУ):</source>
        <translation>Ərazinin kodu<byte value="xd"/>
(KOATUU):</translation>
    </message>
    <message>
        <source>Керівник:</source>
        <translation>Rəhbər:</translation>
    </message>
    <message>
        <source>Виконавець:</source>
        <translation>İcraçı:</translation>
    </message>
    <message>
        <source>Дата звіту:</source>
        <translation>Hesabatın tarixi:</translation>
    </message>
    <message>
        <source>Реквізити форми</source>
        <translation>Formanın rekvizitləri</translation>
    </message>
    <message>
        <source>Звітний  рік:</source>
        <translation>Hesabat  ili:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Qrup:</translation>
    </message>
    <message>
        <source>Територия:</source>
        <translation>Ərazi:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>Tibb müəssisəsi:</translation>
    </message>
    <message>
        <source>Підрозділ:</source>
        <translation>Bölmə:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Kəsik:</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Tənzimləmələr</translation>
    </message>
    <message>
        <source>Друкувати в формі</source>
        <translation>Formada çap et</translation>
    </message>
    <message>
        <source>Нулі</source>
        <translation>Sıfırlar</translation>
    </message>
    <message>
        <source>Пробіли</source>
        <translation>Boşluqlar</translation>
    </message>
    <message>
        <source>Тире</source>
        <translation>Tire</translation>
    </message>
    <message>
        <source>Ставити замість нулів:</source>
        <translation>Sıfırların əvəzinə qoy:</translation>
    </message>
    <message>
        <source>Формат виведення даних</source>
        <translation>Verilənlərin çıxarış formatı</translation>
    </message>
    <message>
        <source>Формат шаблону</source>
        <translation>Şablonun formatı</translation>
    </message>
    <message>
        <source>Формат користувача</source>
        <translation>İstifadəçi formatı</translation>
    </message>
    <message>
        <source>Напівжирний</source>
        <translation>Yarıqalın</translation>
    </message>
    <message>
        <source>По правому краю</source>
        <translation>Sağ kənar üzrə</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Mərkəz üzrə</translation>
    </message>
    <message>
        <source>По лівому краю</source>
        <translation>Sol kənar üzrə</translation>
    </message>
    <message>
        <source>Шрифт: Розмір:</source>
        <translation>Şrift: Ölçü:</translation>
    </message>
    <message>
        <source>Вирівнювання<byte value="xd"/>
значень в ячейках:</source>
        <translation>Xanalardakı qiymətlərin<byte value="xd"/>
düzləndirilməsi:</translation>
    </message>
    <message>
        <source>Оптимізація</source>
        <translation>Optimallaşdırma</translation>
    </message>
    <message>
        <source>Алгоритм №1</source>
        <translation>Alqoritm №1</translation>
    </message>
    <message>
        <source>Алгоритм №2</source>
        <translation>Alqoritm №2</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту, вибору таблиць!</source>
        <translation>Sorğu icra edilərkən, cədvəllər seçilərkən xəta!</translation>
    </message>
</context>
<context>
    <name>office::TPrintPreviewReport</name>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
</context>
<context>
    <name>office::TPrintSetup</name>
    <message>
        <source>Загальні параметри друку таблиць</source>
        <translation>Cədvəllərin çapının ümumi parametrləri</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Сторінка</source>
        <translation>Səhifə</translation>
    </message>
    <message>
        <source>Режим: Формувати в файл</source>
        <translation>Rejim: Fayla formalaşdır</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Друк за шаблоном (при його наявновсті)</source>
        <translation>Şablon üzrə çap (olduqda)</translation>
    </message>
    <message>
        <source>Заголовки стовпців на кожній сторінці</source>
        <translation>Hər səhifədə sütun başlıqları</translation>
    </message>
    <message>
        <source>Повна шапка</source>
        <translation>Tam başlıq</translation>
    </message>
    <message>
        <source>Стовпці</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Sətirlər</translation>
    </message>
    <message>
        <source>Крізні стовпці</source>
        <translation>Təkrarlanan sütunlar</translation>
    </message>
    <message>
        <source>Шаблон</source>
        <translation>Şablon</translation>
    </message>
    <message>
        <source>Шапка</source>
        <translation>Başlıq</translation>
    </message>
    <message>
        <source>Межі</source>
        <translation>Sərhədlər</translation>
    </message>
    <message>
        <source>Книжна</source>
        <translation>Kitab</translation>
    </message>
    <message>
        <source>Альбомна</source>
        <translation>Albom</translation>
    </message>
    <message>
        <source>Розташувати на</source>
        <translation>Yerləşdir</translation>
    </message>
    <message>
        <source>Для всіх таблиць загальні параметри задані в даному вікні</source>
        <translation>Bütün cədvəllər üçün bu pəncərədə verilmiş ümumi parametrlər</translation>
    </message>
    <message>
        <source>Для кожної таблиці відповідні параметри з довідника таблиць</source>
        <translation>Hər cədvəl üçün cədvəllər məlumat kitabçasındakı müvafiq parametrlər</translation>
    </message>
    <message>
        <source>Орієнтація</source>
        <translation>Oriyentasiya</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Miqyas</translation>
    </message>
    <message>
        <source>стор. в ширину</source>
        <translation>səh. enə</translation>
    </message>
    <message>
        <source>Застосування параметрів друку</source>
        <translation>Çap parametrlərinin tətbiqi</translation>
    </message>
    <message>
        <source>Верхнє</source>
        <translation>Yuxarı</translation>
    </message>
    <message>
        <source>Нижнє</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Ліве</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Праве</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Поля (см)</source>
        <translation>Haşiyələr (sm)</translation>
    </message>
    <message>
        <source>Шрифт</source>
        <translation>Şrift</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Розмір</source>
        <translation>Ölçü</translation>
    </message>
    <message>
        <source>Так</source>
        <translation>Bəli</translation>
    </message>
    <message>
        <source>Ні</source>
        <translation>Xeyr</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Başlıq</translation>
    </message>
    <message>
        <source>Друкувати назви реквізитів: </source>
        <translation>Rekvizitlərin adlarını çap et: </translation>
    </message>
    <message>
        <source>Дата зводу</source>
        <translation>Yekunun tarixi</translation>
    </message>
    <message>
        <source>Назва форми</source>
        <translation>Formanın adı</translation>
    </message>
    <message>
        <source>Реквізити</source>
        <translation>Rekvizitlər</translation>
    </message>
    <message>
        <source>Назва та значення реквізиту</source>
        <translation>Rekvizitin adı və qiyməti</translation>
    </message>
    <message>
        <source> в одному стовбці</source>
        <translation> bir sütunda</translation>
    </message>
    <message>
        <source>Назва таблиці</source>
        <translation>Cədvəlin adı</translation>
    </message>
    <message>
        <source>Номер рядка перед назвою</source>
        <translation>Sətrin nömrəsi addan əvvəl</translation>
    </message>
    <message>
        <source>Назва рядка</source>
        <translation>Sətrin adı</translation>
    </message>
    <message>
        <source>З конфігурації</source>
        <translation>Konfiqurasiyadan</translation>
    </message>
    <message>
        <source>Фіксована</source>
        <translation>Sabit</translation>
    </message>
    <message>
        <source>Друкувати назву рядка в  таблиці</source>
        <translation>Sətrin adını cədvəldə çap et</translation>
    </message>
    <message>
        <source>Ширина стовбця - Найменування: </source>
        <translation>Sütunun eni - Adı: </translation>
    </message>
    <message>
        <source>Починати друк рядка з нової сторінки</source>
        <translation>Sətrin çapına yeni səhifədən başla</translation>
    </message>
    <message>
        <source>верхнього</source>
        <translation>yuxarı</translation>
    </message>
    <message>
        <source>нижнього</source>
        <translation>aşağı</translation>
    </message>
    <message>
        <source>лівого</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>правого</source>
        <translation>sağ</translation>
    </message>
    <message>
        <source>Невірно задано значення %1 поля!</source>
        <translation>%1 haşiyənin qiyməti yanlış verilib!</translation>
    </message>
    <message>
        <source>Не вказано назва шрифту!</source>
        <translation>Şriftin adı göstərilməyib!</translation>
    </message>
    <message>
        <source>Не вказано значення розміру шрифту!</source>
        <translation>Şriftin ölçüsünün qiyməti göstərilməyib!</translation>
    </message>
</context>
<context>
    <name>office::TPrintTableList</name>
    <message>
        <source>Протокол друку (printtabl.txt)</source>
        <translation>Çap protokolu (printtabl.txt)</translation>
    </message>
    <message>
        <source>Друк списка таблиць</source>
        <translation>Cədvəllər siyahısının çapı</translation>
    </message>
    <message>
        <source>При зміні</source>
        <translation>Dəyişəndə</translation>
    </message>
    <message>
        <source>Для всіх</source>
        <translation>Hamısı üçün</translation>
    </message>
    <message>
        <source>Ніколи</source>
        <translation>Heç vaxt</translation>
    </message>
    <message>
        <source>Вперше+крізна для всіх</source>
        <translation>İlk dəfə+hamısı üçün təkrarlanan</translation>
    </message>
    <message>
        <source>Вибір файлу</source>
        <translation>Faylın seçimi</translation>
    </message>
    <message>
        <source>*.xls *.xlsx</source>
        <translation>*.xls *.xlsx</translation>
    </message>
    <message>
        <source>Помилка при виконанні запиту: </source>
        <translation>Sorğu icra edilərkən xəta: </translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Heç bir cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Не вибрано жодного ЛПЗ!</source>
        <translation>Heç bir tibb müəssisəsi seçilməyib!</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>за ЛПЗ (форми, таблиці, розрізи)</source>
        <translation>tibb müəssisələri üzrə (formalar, cədvəllər, kəsiklər)</translation>
    </message>
    <message>
        <source>за ЛПЗ (форми, розрізи, таблиці)</source>
        <translation>tibb müəssisələri üzrə (formalar, kəsiklər, cədvəllər)</translation>
    </message>
    <message>
        <source>за таблицями</source>
        <translation>cədvəllər üzrə</translation>
    </message>
    <message>
        <source>Нумерація стовпців</source>
        <translation>Sütunların nömrələnməsi</translation>
    </message>
    <message>
        <source>Назви стовпців</source>
        <translation>Sütun adları</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>Настройка списку стовпців</source>
        <translation>Sütunlar siyahısının tənzimlənməsi</translation>
    </message>
    <message>
        <source>Порядок друку</source>
        <translation>Çapın ardıcıllığı</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Позначити 0-й розріз</source>
        <translation>0-cı kəsiyi qeyd et</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Таблиця:</source>
        <translation>Cədvəl:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Kəsik:</translation>
    </message>
    <message>
        <source>Вперше</source>
        <translation>İlk dəfə</translation>
    </message>
    <message>
        <source>На окремих листах</source>
        <translation>Ayrı vərəqlərdə</translation>
    </message>
    <message>
        <source>На одному листі</source>
        <translation>Bir vərəqdə</translation>
    </message>
    <message>
        <source>Режим друку</source>
        <translation>Çap rejimi</translation>
    </message>
    <message>
        <source>Форма</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Шапки таблиць</source>
        <translation>Cədvəl başlıqları</translation>
    </message>
    <message>
        <source>Розташування</source>
        <translation>Yerləşmə</translation>
    </message>
    <message>
        <source>Друкувати пусті строки</source>
        <translation>Boş sətirləri çap et</translation>
    </message>
    <message>
        <source>Друкувати пусті таблиці</source>
        <translation>Boş cədvəlləri çap et</translation>
    </message>
    <message>
        <source>Розбити т-ці по ширині</source>
        <translation>Cədvəlləri en üzrə böl</translation>
    </message>
    <message>
        <source>В ширину на</source>
        <translation>En üzrə</translation>
    </message>
    <message>
        <source>Дописувати в файл:</source>
        <translation>Fayla əlavə et:</translation>
    </message>
    <message>
        <source>стор.</source>
        <translation>səh.</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
</context>
<context>
    <name>report_frame::TReportFrame</name>
    <message>
        <source>Звід по таблиці</source>
        <translation>Cədvəl üzrə yekun</translation>
    </message>
    <message>
        <source>Звід за списком таблиць</source>
        <translation>Cədvəllər siyahısı üzrə yekun</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>За кодом</source>
        <translation>Kod üzrə</translation>
    </message>
    <message>
        <source>За № п/п</source>
        <translation>№ п/п üzrə</translation>
    </message>
    <message>
        <source>За алфавітом</source>
        <translation>Əlifba üzrə</translation>
    </message>
    <message>
        <source>Показувати в списку: Форми</source>
        <translation>Siyahıda göstər: Formalar</translation>
    </message>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Заголовок таблиці</source>
        <translation>Cədvəlin başlığı</translation>
    </message>
    <message>
        <source>Назви граф</source>
        <translation>Qrafaların adları</translation>
    </message>
    <message>
        <source>Нумерація граф</source>
        <translation>Qrafaların nömrələnməsi</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>Фільтрація дерева установ</source>
        <translation>Müəssisələr ağacının süzülməsi</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Alətlər paneli</translation>
    </message>
    <message>
        <source>Підписи кнопок</source>
        <translation>Düymələrin yazıları</translation>
    </message>
    <message>
        <source>Книжкова орієнтація сторінки</source>
        <translation>Səhifənin kitab oriyentasiyası</translation>
    </message>
    <message>
        <source>Альбомна орієнтація сторінки</source>
        <translation>Səhifənin albom oriyentasiyası</translation>
    </message>
    <message>
        <source>Шапка таблиці на кожній сторінці</source>
        <translation>Hər səhifədə cədvəlin başlığı</translation>
    </message>
    <message>
        <source>Повна шапка таблиці</source>
        <translation>Cədvəlin tam başlığı</translation>
    </message>
    <message>
        <source>Крізні стовпці</source>
        <translation>Təkrarlanan sütunlar</translation>
    </message>
    <message>
        <source>Стовбці     </source>
        <translation>Sütunlar     </translation>
    </message>
    <message>
        <source>Рядки</source>
        <translation>Sətirlər</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Друк сформованої таблиці</source>
        <translation>Formalaşdırılmış cədvəlin çapı</translation>
    </message>
    <message>
        <source>Попередній перегляд</source>
        <translation>İlkin baxış</translation>
    </message>
    <message>
        <source>Параметри друку</source>
        <translation>Çap parametrləri</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Konfiqurasiya</translation>
    </message>
    <message>
        <source>Режими</source>
        <translation>Rejimlər</translation>
    </message>
    <message>
        <source>Рівень зводу</source>
        <translation>Yekun səviyyəsi</translation>
    </message>
    <message>
        <source>Рівень даних</source>
        <translation>Verilənlər səviyyəsi</translation>
    </message>
    <message>
        <source>Підсумки</source>
        <translation>Yekunlar</translation>
    </message>
    <message>
        <source>Сортування ЛПЗ</source>
        <translation>Tibb müəssisələrinin çeşidlənməsi</translation>
    </message>
    <message>
        <source>Звід</source>
        <translation>Yekun</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Звітний рік:</source>
        <translation>Hesabat ili:</translation>
    </message>
    <message>
        <source>Роки:</source>
        <translation>İllər:</translation>
    </message>
    <message>
        <source>Розрізи</source>
        <translation>Kəsiklər</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Forma:</translation>
    </message>
    <message>
        <source>Рівень зводу:</source>
        <translation>Yekun səviyyəsi:</translation>
    </message>
    <message>
        <source>Рівень даних:</source>
        <translation>Verilənlər səviyyəsi:</translation>
    </message>
    <message>
        <source>Дія (Опис)</source>
        <translation>Əməliyyat (Təsvir)</translation>
    </message>
    <message>
        <source>Ім&apos;я таблиці (Результат)</source>
        <translation>Cədvəlin adı (Nəticə)</translation>
    </message>
    <message>
        <source>Звід </source>
        <translation>Yekun </translation>
    </message>
    <message>
        <source>Не вдається отримати інформацію про форми!</source>
        <translation>Formalar haqqında məlumat əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Не вдається отримати інформацію про таблиці!</source>
        <translation>Cədvəllər haqqında məlumat əldə etmək mümkün deyil!</translation>
    </message>
    <message>
        <source> Оновлення списку таблиць...Таблиця </source>
        <translation> Cədvəllər siyahısı yenilənir...Cədvəl </translation>
    </message>
    <message>
        <source>Оберіть необхідний рівень зводу!</source>
        <translation>Lazımi yekun səviyyəsini seçin!</translation>
    </message>
    <message>
        <source>Оберіть необхідний рівень даних!</source>
        <translation>Lazımi verilənlər səviyyəsini seçin!</translation>
    </message>
    <message>
        <source>Оберіть необхідну форму!</source>
        <translation>Lazımi formanı seçin!</translation>
    </message>
    <message>
        <source>Не можливо виконати формування, оскільки відсутні таблиці!</source>
        <translation>Cədvəllər olmadığı üçün formalaşdırmanı icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Виділіть необхідну таблицю!</source>
        <translation>Lazımi cədvəli seçin!</translation>
    </message>
    <message>
        <source>Оберіть необхідні таблиці!</source>
        <translation>Lazımi cədvəlləri seçin!</translation>
    </message>
    <message>
        <source>Не можливо виконати формування таблиць,</source>
        <translation>Cədvəllərin formalaşdırılmasını icra etmək mümkün deyil,</translation>
    </message>
    <message>
        <source>оскільки відсутні ЛПЗ!</source>
        <translation>çünki tibb müəssisələri yoxdur!</translation>
    </message>
    <message>
        <source>Не задана %1 по замовченню. Оберіть необхідну %2 в режимі фільтрації.</source>
        <translation>Standart %1 verilməyib. Süzmə rejimində lazımi %2 seçin.</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ!</source>
        <translation>Lazımi tibb müəssisələrini seçin!</translation>
    </message>
    <message>
        <source>Поточна дата: </source>
        <translation>Cari tarix: </translation>
    </message>
    <message>
        <source> Поточний час: </source>
        <translation> Cari vaxt: </translation>
    </message>
    <message>
        <source>Відсутня таблиця!</source>
        <translation>Cədvəl yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці!</source>
        <translation>Cədvəldə verilənlər yoxdur!</translation>
    </message>
    <message>
        <source>Формування таблиць скасовано. Поточний час: </source>
        <translation>Cədvəllərin formalaşdırılması ləğv edildi. Cari vaxt: </translation>
    </message>
    <message>
        <source>Формування таблиць виконано. Поточний час: </source>
        <translation>Cədvəllərin formalaşdırılması icra edildi. Cari vaxt: </translation>
    </message>
    <message>
        <source>Запис протоколу в файл...</source>
        <translation>Protokol fayla yazılır...</translation>
    </message>
    <message>
        <source>Процес завершено.</source>
        <translation>Proses başa çatdı.</translation>
    </message>
    <message>
        <source>Подробиці: </source>
        <translation>Təfərrüat: </translation>
    </message>
    <message>
        <source>Зачекайте. Виконується друк таблиці...</source>
        <translation>Gözləyin. Cədvəl çap edilir...</translation>
    </message>
    <message>
        <source>Завершено.</source>
        <translation>Başa çatdı.</translation>
    </message>
    <message>
        <source>Не вдається застосувати задані параметри друку!</source>
        <translation>Verilmiş çap parametrlərini tətbiq etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Звід сформовано </source>
        <translation>Yekun formalaşdırıldı </translation>
    </message>
</context>
<context>
    <name>shell::TAbout</name>
    <message>
        <source>Версія %1</source>
        <translation>Versiya %1</translation>
    </message>
    <message>
        <source>Версія бази даних: </source>
        <translation>Verilənlər bazasının versiyası: </translation>
    </message>
    <message>
        <source>Назва довідників:</source>
        <translation>Məlumat kitabçalarının adı:</translation>
    </message>
    <message>
        <source>Номер довідників: </source>
        <translation>Məlumat kitabçalarının nömrəsi: </translation>
    </message>
    <message>
        <source>Дата довідників: </source>
        <translation>Məlumat kitabçalarının tarixi: </translation>
    </message>
    <message>
        <source>контакти</source>
        <translation>əlaqə</translation>
    </message>
    <message>
        <source>Про Зентрав</source>
        <translation>Zentrav haqqında</translation>
    </message>
    <message>
        <source>Зентрав</source>
        <translation>Zentrav</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© %1 Зентрав. Усі права захищено.</source>
        <translation>© %1 Zentrav. Bütün hüquqlar qorunur.</translation>
    </message>
</context>
<context>
    <name>shell::TArchiveTimeForm</name>
    <message>
        <source>Створення архівної копії БД</source>
        <translation>Verilənlər bazasının arxiv nüsxəsinin yaradılması</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується архівація бази даних...</source>
        <translation>Gözləyin. Verilənlər bazası arxivləşdirilir...</translation>
    </message>
    <message>
        <source>Час архівації:</source>
        <translation>Arxivləşdirmə vaxtı:</translation>
    </message>
    <message>
        <source>Відновлення БД з архівної копії</source>
        <translation>Verilənlər bazasının arxiv nüsxədən bərpası</translation>
    </message>
    <message>
        <source>Зачекайте. Виконується відновлення бази даних з архівної копії...</source>
        <translation>Gözləyin. Verilənlər bazası arxiv nüsxədən bərpa edilir...</translation>
    </message>
    <message>
        <source>Час операції:</source>
        <translation>Əməliyyatın vaxtı:</translation>
    </message>
    <message>
        <source>Процес закінчено!
Час виконання ... </source>
        <translation>Proses başa çatdı!
İcra vaxtı ... </translation>
    </message>
</context>
<context>
    <name>shell::TConfig</name>
    <message>
        <source>Зентрав</source>
        <translation>Zentrav</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Konfiqurasiya</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Системні</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Налаштування дерев</source>
        <translation>Ağacların tənzimlənməsi</translation>
    </message>
</context>
<context>
    <name>shell::TEditSecurity</name>
    <message>
        <source>Користувач</source>
        <translation>İstifadəçi</translation>
    </message>
    <message>
        <source>Надавач прав</source>
        <translation>Hüquq verən</translation>
    </message>
    <message>
        <source>Фільтр форм</source>
        <translation>Formalar süzgəci</translation>
    </message>
    <message>
        <source>Фільтр показників</source>
        <translation>Göstəricilər süzgəci</translation>
    </message>
    <message>
        <source>Редагування ЛПЗ</source>
        <translation>Tibb müəssisələrinin redaktəsi</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Dəyiş</translation>
    </message>
    <message>
        <source>Вилучити</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Фільтр таблиць</source>
        <translation>Cədvəllər süzgəci</translation>
    </message>
    <message>
        <source>Редагування даних ЛПЗ</source>
        <translation>Tibb müəssisələrinin verilənlərinin redaktəsi</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Друк у електронну таблицю</source>
        <translation>Elektron cədvələ çap</translation>
    </message>
    <message>
        <source>Перегляд друку</source>
        <translation>Çapa baxış</translation>
    </message>
    <message>
        <source>Автопідбір ширини колонок</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Панель інструментів</source>
        <translation>Alətlər paneli</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Redaktə</translation>
    </message>
    <message>
        <source>Документи</source>
        <translation>Sənədlər</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Права користувачів</source>
        <translation>İstifadəçi hüquqları</translation>
    </message>
    <message>
        <source>Не має прав для редагування!</source>
        <translation>Redaktə hüququ yoxdur!</translation>
    </message>
    <message>
        <source>Помилка під час створення користувача</source>
        <translation>İstifadəçi yaradılarkən xəta</translation>
    </message>
    <message>
        <source>Помилка під час редагування користувача!</source>
        <translation>İstifadəçi redaktə edilərkən xəta!</translation>
    </message>
    <message>
        <source>Не має прав для видалення!</source>
        <translation>Silmək hüququ yoxdur!</translation>
    </message>
    <message>
        <source>Помилка під час видалення користувача!</source>
        <translation>İstifadəçi silinərkən xəta!</translation>
    </message>
    <message>
        <source>Довідник прав користувачів.</source>
        <translation>İstifadəçi hüquqları məlumat kitabçası.</translation>
    </message>
</context>
<context>
    <name>shell::TEditSecurity_Ed</name>
    <message>
        <source>Користувач</source>
        <translation>İstifadəçi</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Parol</translation>
    </message>
    <message>
        <source>Повторити</source>
        <translation>Təkrarla</translation>
    </message>
    <message>
        <source>Змінити</source>
        <translation>Dəyiş</translation>
    </message>
    <message>
        <source>Змінити пароль</source>
        <translation>Parolu dəyiş</translation>
    </message>
    <message>
        <source>Ролі</source>
        <translation>Rollar</translation>
    </message>
    <message>
        <source>Фільтр таблиць</source>
        <translation>Cədvəllər süzgəci</translation>
    </message>
    <message>
        <source>Редагування даних ЛПЗ</source>
        <translation>Tibb müəssisələrinin verilənlərinin redaktəsi</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Користувач заведений на сервері, але не має прав в поточній базі даних!</source>
        <translation>İstifadəçi serverdə qeydiyyatdadır, lakin cari verilənlər bazasında hüququ yoxdur!</translation>
    </message>
</context>
<context>
    <name>shell::TFixDBSettings</name>
    <message>
        <source>Налаштування перевірки та видалення в довідниках і таблицях</source>
        <translation>Məlumat kitabçalarında və cədvəllərdə yoxlama və silinmənin tənzimlənməsi</translation>
    </message>
    <message>
        <source>Довідники</source>
        <translation>Məlumat kitabçaları</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Відмітити усі</source>
        <translation>Hamısını qeyd et</translation>
    </message>
    <message>
        <source>Зняти відмітку</source>
        <translation>Qeydi götür</translation>
    </message>
</context>
<context>
    <name>shell::TForm1</name>
    <message>
        <source>Резервування БД</source>
        <translation>Verilənlər bazasının ehtiyat nüsxəsi</translation>
    </message>
    <message>
        <source>Розташування бази даних не змінено, оскільки не всі вікна закрито.</source>
        <translation>Bütün pəncərələr bağlanmadığı üçün verilənlər bazasının yeri dəyişdirilmədi.</translation>
    </message>
    <message>
        <source>Резервні бази даних</source>
        <translation>Ehtiyat verilənlər bazaları</translation>
    </message>
    <message>
        <source>База мережева, тому резервування буде проходить на сервері!
Виконати?</source>
        <translation>Baza şəbəkə bazasıdır, ona görə ehtiyat nüsxə serverdə yaradılacaq!
İcra edilsin?</translation>
    </message>
    <message>
        <source>База мережева, тому відновлення буде проходить на сервері!
Виконати?</source>
        <translation>Baza şəbəkə bazasıdır, ona görə bərpa serverdə aparılacaq!
İcra edilsin?</translation>
    </message>
    <message>
        <source>Не вдається з&apos;єднатися з базою даних!</source>
        <translation>Verilənlər bazası ilə əlaqə yaratmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Для виконаня корегування - увійдіть до програми під користовачем SYSDBA?</source>
        <translation>Düzəltməni icra etmək üçün proqrama SYSDBA istifadəçisi kimi daxil olunsun?</translation>
    </message>
    <message>
        <source>Адресу сайту оновлень не вказано в налаштуваннях.</source>
        <translation>Yeniləmələr saytının ünvanı tənzimləmələrdə göstərilməyib.</translation>
    </message>
    <message>
        <source>Скачування файлу поновлення програми.</source>
        <translation>Proqram yeniləməsi faylı endirilir.</translation>
    </message>
    <message>
        <source>Скачування файлу поновлення довідників.</source>
        <translation>Məlumat kitabçaları yeniləməsi faylı endirilir.</translation>
    </message>
    <message>
        <source>Вихід із програми після процедури оновлення.</source>
        <translation>Yeniləmə prosedurundan sonra proqramdan çıxış.</translation>
    </message>
    <message>
        <source>Помилка при спробі відновлення бази: </source>
        <translation>Baza bərpa edilməyə cəhd edilərkən xəta: </translation>
    </message>
    <message>
        <source>Не вдалося зберегти періодичність корегування в базі даних!</source>
        <translation>Düzəltmənin dövriliyini verilənlər bazasında yadda saxlamaq mümkün olmadı!</translation>
    </message>
    <message>
        <source>Резервування БД: закінчення блокування бази...</source>
        <translation>VB-nin ehtiyatlanması: bazanın bloklamasının bitirilməsi...</translation>
    </message>
    <message>
        <source>Резервування БД не виконано: %1</source>
        <translation>VB-nin ehtiyatlanması yerinə yetirilmədi: %1</translation>
    </message>
</context>
<context>
    <name>shell::TFormFilter</name>
    <message>
        <source>Фільтр форм і показників</source>
        <translation>Formalar və göstəricilər süzgəci</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Не вибрано жодної статистичної таблиці!</source>
        <translation>Heç bir statistik cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці показників!</source>
        <translation>Heç bir göstərici cədvəli seçilməyib!</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Heç bir cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Davam edilsin?</translation>
    </message>
</context>
<context>
    <name>shell::TGBackForm</name>
    <message>
        <source>Зараз відбудеться корегування бази.</source>
        <translation>İndi bazanın düzəldilməsi aparılacaq.</translation>
    </message>
    <message>
        <source>Для правильного виконання корегування дочекайтесь повного завершення операції.</source>
        <translation>Düzəltmənin düzgün icrası üçün əməliyyatın tam başa çatmasını gözləyin.</translation>
    </message>
    <message>
        <source>Не виконуйте інших операцій на комп&apos;ютері під час корегування, в протилежному випадку вміст бази може бути загублено або пошкоджено.</source>
        <translation>Düzəltmə zamanı kompüterdə başqa əməliyyatlar icra etməyin, əks halda bazanın məzmunu itə və ya zədələnə bilər.</translation>
    </message>
    <message>
        <source>Для початку процесу корегування натисніть “Корегування”.</source>
        <translation>Düzəltmə prosesinə başlamaq üçün “Düzəltmə” düyməsini basın.</translation>
    </message>
    <message>
        <source>Корегування</source>
        <translation>Düzəltmə</translation>
    </message>
    <message>
        <source>Вихід</source>
        <translation>Çıxış</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Повідомлення</source>
        <translation>Məlumat</translation>
    </message>
    <message>
        <source>Корегування БД</source>
        <translation>Verilənlər bazasının düzəldilməsi</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Корегування завершено</source>
        <translation>Düzəltmə başa çatdı</translation>
    </message>
    <message>
        <source>Корегування не виконано</source>
        <translation>Düzəltmə icra edilmədi</translation>
    </message>
</context>
<context>
    <name>shell::TLPZEditForUser</name>
    <message>
        <source>Фільтр редагування ЛПЗ</source>
        <translation>Tibb müəssisələrinin redaktə süzgəci</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Не вибрано жодного ЛПЗ!</source>
        <translation>Heç bir tibb müəssisəsi seçilməyib!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Davam edilsin?</translation>
    </message>
</context>
<context>
    <name>shell::TLogOnForm</name>
    <message>
        <source>Вхід до системи</source>
        <translation>Sistemə giriş</translation>
    </message>
    <message>
        <source>Ім&apos;я користувача</source>
        <translation>İstifadəçi adı</translation>
    </message>
    <message>
        <source>Пароль</source>
        <translation>Parol</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Вхід</source>
        <translation>Giriş</translation>
    </message>
    <message>
        <source>Відмова</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Розташування файлу бази даних</source>
        <translation>Verilənlər bazası faylının yeri</translation>
    </message>
    <message>
        <source>Для користувача SYSDBA, роль вказувати не потрібно!</source>
        <translation>SYSDBA istifadəçisi üçün rolu göstərmək lazım deyil!</translation>
    </message>
</context>
<context>
    <name>shell::TNoteEditForm</name>
    <message>
        <source>Примітка</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
</context>
<context>
    <name>shell::TUpdateFileDialog</name>
    <message>
        <source>Продовжити</source>
        <translation>Davam et</translation>
    </message>
    <message>
        <source>Оновлення довідників, шаблонів друку форм</source>
        <translation>Məlumat kitabçalarının, formaların çap şablonlarının yenilənməsi</translation>
    </message>
    <message>
        <source>Оновлення програми</source>
        <translation>Proqramın yenilənməsi</translation>
    </message>
    <message>
        <source>Вибрати пакет оновлення</source>
        <translation>Yeniləmə paketini seç</translation>
    </message>
    <message>
        <source>Вибрати файл встановлення програми</source>
        <translation>Proqramın quraşdırma faylını seç</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Файл пакету оновлення</source>
        <translation>Yeniləmə paketinin faylı</translation>
    </message>
    <message>
        <source>Файл встановлення програми</source>
        <translation>Proqramın quraşdırma faylı</translation>
    </message>
    <message>
        <source>Виберіть файл встановлення програми виду &quot;zentrav-X.X.X-setup.exe&quot;.</source>
        <translation>&quot;zentrav-X.X.X-setup.exe&quot; şəklində proqramın quraşdırma faylını seçin.</translation>
    </message>
    <message>
        <source>Докладно описано в інструкції.</source>
        <translation>Təlimatda ətraflı təsvir edilib.</translation>
    </message>
    <message>
        <source>Інтернет</source>
        <translation>İnternet</translation>
    </message>
    <message>
        <source>Пошук нової версії на сайті</source>
        <translation>Saytda yeni versiyanın axtarışı</translation>
    </message>
    <message>
        <source>Пошук нової версії на сайті програми</source>
        <translation>Proqramın saytında yeni versiyanın axtarışı</translation>
    </message>
    <message>
        <source>Детальніше, дивіться у інструкції, пункт 5.</source>
        <translation>Ətraflı təlimatın 5-ci bəndinə baxın.</translation>
    </message>
    <message>
        <source>Файли архівів (*.zip *.7z *.rar)</source>
        <translation>Arxiv faylları (*.zip *.7z *.rar)</translation>
    </message>
    <message>
        <source>Файли встановлення (*.exe);;Усі файли (*)</source>
        <translation>Quraşdırma faylları (*.exe);;Bütün fayllar (*)</translation>
    </message>
</context>
<context>
    <name>shell::TWaitUpdForm</name>
    <message>
        <source>Іде поновлення програми.</source>
        <translation>Proqram yenilənir.</translation>
    </message>
    <message>
        <source>Зачекайте будь ласка.</source>
        <translation>Zəhmət olmasa, gözləyin.</translation>
    </message>
</context>
<context>
    <name>shell::TWaitUpdProc</name>
    <message>
        <source>Далі &gt;&gt;</source>
        <translation>İrəli &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>shell::TfFixDB</name>
    <message>
        <source>Перевірка бази даних</source>
        <translation>Verilənlər bazasının yoxlanılması</translation>
    </message>
    <message>
        <source>Перевірка довідників</source>
        <translation>Məlumat kitabçalarının yoxlanılması</translation>
    </message>
    <message>
        <source>Перевірка таблиць</source>
        <translation>Cədvəllərin yoxlanılması</translation>
    </message>
    <message>
        <source>Видалити помилкові записи в довідниках</source>
        <translation>Məlumat kitabçalarında səhv yazıları sil</translation>
    </message>
    <message>
        <source>Видалити помилкові записи в таблицях</source>
        <translation>Cədvəllərdə səhv yazıları sil</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Налаштування</source>
        <translation>Tənzimləmələr</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Настройка</source>
        <translation>Tənzimləmə</translation>
    </message>
    <message>
        <source>Перевірка</source>
        <translation>Yoxlama</translation>
    </message>
    <message>
        <source>Основні довідники</source>
        <translation>Əsas məlumat kitabçaları</translation>
    </message>
    <message>
        <source>Алгоритми</source>
        <translation>Alqoritmlər</translation>
    </message>
    <message>
        <source>Групи, території, ЛПЗ</source>
        <translation>Qruplar, ərazilər, tibb müəssisələri</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Відсутній заклад, на який посилається довідник підрозділів</source>
        <translation>Bölmələr məlumat kitabçasının istinad etdiyi müəssisə yoxdur</translation>
    </message>
    <message>
        <source>Код</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Назва</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>Рік</source>
        <translation>İl</translation>
    </message>
    <message>
        <source>Код розрізу</source>
        <translation>Kəsiyin kodu</translation>
    </message>
    <message>
        <source>Код області</source>
        <translation>Regionun kodu</translation>
    </message>
    <message>
        <source>Код групи</source>
        <translation>Qrupun kodu</translation>
    </message>
    <message>
        <source>Код території</source>
        <translation>Ərazinin kodu</translation>
    </message>
    <message>
        <source>Код ЛПЗ</source>
        <translation>Tibb müəssisəsinin kodu</translation>
    </message>
    <message>
        <source>Код підрозділу</source>
        <translation>Bölmənin kodu</translation>
    </message>
    <message>
        <source>Таблиці з помилками</source>
        <translation>Xətalı cədvəllər</translation>
    </message>
    <message>
        <source>Таблиці з невірними реквізитами</source>
        <translation>Yanlış rekvizitli cədvəllər</translation>
    </message>
    <message>
        <source>По цій команді буде видалено усі помилкові записи в відмічених довідниках!</source>
        <translation>Bu əmrlə qeyd olunmuş məlumat kitabçalarındakı bütün səhv yazılar silinəcək!</translation>
    </message>
    <message>
        <source>Продовжити?</source>
        <translation>Davam edilsin?</translation>
    </message>
    <message>
        <source>По цій команді буде видалено усі знайдені помилкові записи в таблицях!</source>
        <translation>Bu əmrlə cədvəllərdə tapılmış bütün səhv yazılar silinəcək!</translation>
    </message>
</context>
<context>
    <name>summaries::CalculatedFormWindow</name>
    <message>
        <source>Панель інструментів</source>
        <translation>Alətlər paneli</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Дерево ЛПЗ</source>
        <translation>Tibb müəssisələri ağacı</translation>
    </message>
    <message>
        <source>Заповніть поле &quot;Звітний рік&quot;!</source>
        <translation>&quot;Hesabat ili&quot; sahəsini doldurun!</translation>
    </message>
    <message>
        <source>Не вибрано область, групу, територію або ЛПЗ!</source>
        <translation>Region, qrup, ərazi və ya tibb müəssisəsi seçilməyib!</translation>
    </message>
</context>
<context>
    <name>summaries::LevelChooser</name>
    <message>
        <source>Відмітити як заклад зводу (Ctrl+Space)</source>
        <translation>Yekun müəssisəsi kimi qeyd et (Ctrl+Space)</translation>
    </message>
    <message>
        <source>Заклад зводу</source>
        <translation>Yekun müəssisəsi</translation>
    </message>
    <message>
        <source>Рівень зводу</source>
        <translation>Yekun səviyyəsi</translation>
    </message>
    <message>
        <source>Рівень даних</source>
        <translation>Verilənlər səviyyəsi</translation>
    </message>
</context>
<context>
    <name>summaries::TDifTabl</name>
    <message>
        <source>Таблиця 1</source>
        <translation>Cədvəl 1</translation>
    </message>
    <message>
        <source>Таблиця 2</source>
        <translation>Cədvəl 2</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Nəticə</translation>
    </message>
    <message>
        <source>Протокол формування (diftabl.txt)</source>
        <translation>Formalaşdırma protokolu (diftabl.txt)</translation>
    </message>
    <message>
        <source>Автоматичний розрахунок поточної таблиці</source>
        <translation>Cari cədvəlin avtomatik hesablanması</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Розрахувати поточну таблицю</source>
        <translation>Cari cədvəli hesabla</translation>
    </message>
    <message>
        <source>Зберегти поточну таблицю</source>
        <translation>Cari cədvəli yadda saxla</translation>
    </message>
    <message>
        <source>Розрахувати та зберегти список таблиць</source>
        <translation>Cədvəllər siyahısını hesabla və yadda saxla</translation>
    </message>
    <message>
        <source>Автопідбір ширини стовпців</source>
        <translation>Sütunların eninin avtoseçimi</translation>
    </message>
    <message>
        <source>різниці зводів</source>
        <translation>yekunların fərqi</translation>
    </message>
    <message>
        <source>Необхідно спочатку розрахувати різницю таблиць!<byte value="xd"/>
Виконати розрахунок зараз?</source>
        <translation>Əvvəlcə cədvəllərin fərqini hesablamaq lazımdır!<byte value="xd"/>
Hesablama indi icra edilsin?</translation>
    </message>
    <message>
        <source>Необхідно відмітити таблиці в дереві!</source>
        <translation>Ağacda cədvəlləri qeyd etmək lazımdır!</translation>
    </message>
</context>
<context>
    <name>summaries::TEditSum47</name>
    <message>
        <source>Ви дійсно бажаєте вилучити цей запис?</source>
        <translation>Bu yazını həqiqətən silmək istəyirsiniz?</translation>
    </message>
    <message>
        <source>Довідник алгоритмів розрахунку форми №47</source>
        <translation>47 №-li formanın hesablanma alqoritmləri məlumat kitabçası</translation>
    </message>
</context>
<context>
    <name>summaries::TEditSum47_Ed</name>
    <message>
        <source>Алгоритми форми №47</source>
        <translation>47 №-li forma alqoritmləri</translation>
    </message>
    <message>
        <source>№ п/п</source>
        <translation>№ п/п</translation>
    </message>
    <message>
        <source>Таблиця</source>
        <translation>Cədvəl</translation>
    </message>
    <message>
        <source>№ рядка</source>
        <translation>Sətir №</translation>
    </message>
    <message>
        <source>№ графи</source>
        <translation>Qrafa №</translation>
    </message>
    <message>
        <source>Признак</source>
        <translation>Əlamət</translation>
    </message>
    <message>
        <source>Умова</source>
        <translation>Şərt</translation>
    </message>
    <message>
        <source>Алгоритм</source>
        <translation>Alqoritm</translation>
    </message>
</context>
<context>
    <name>summaries::TF47</name>
    <message>
        <source>Формування форми №47</source>
        <translation>47 №-li formanın formalaşdırılması</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Hesabat ili</translation>
    </message>
    <message>
        <source>Таблиці</source>
        <translation>Cədvəllər</translation>
    </message>
    <message>
        <source>Сформувати</source>
        <translation>Formalaşdır</translation>
    </message>
    <message>
        <source>Скасувати формування</source>
        <translation>Formalaşdırmanı ləğv et</translation>
    </message>
    <message>
        <source>Протокол формування</source>
        <translation>Formalaşdırma protokolu</translation>
    </message>
    <message>
        <source>формування форми №47</source>
        <translation>47 №-li formanın formalaşdırılması</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protokol</translation>
    </message>
</context>
<context>
    <name>summaries::TPok</name>
    <message>
        <source>Показники</source>
        <translation>Göstəricilər</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Hesabat ili</translation>
    </message>
    <message>
        <source>Показники, розрізи</source>
        <translation>Göstəricilər, kəsiklər</translation>
    </message>
    <message>
        <source>Почати розрахунок</source>
        <translation>Hesablamaya başla</translation>
    </message>
    <message>
        <source>Скасувати розрахунок</source>
        <translation>Hesablamanı ləğv et</translation>
    </message>
    <message>
        <source>Протокол формування (pokaz.txt)</source>
        <translation>Formalaşdırma protokolu (pokaz.txt)</translation>
    </message>
    <message>
        <source>розрахунку показників</source>
        <translation>göstəricilərin hesablanması</translation>
    </message>
    <message>
        <source>Жодна з таблиць не вибрана!</source>
        <translation>Heç bir cədvəl seçilməyib!</translation>
    </message>
</context>
<context>
    <name>summaries::TSummary</name>
    <message>
        <source>Протокол формування (summary.txt)</source>
        <translation>Formalaşdırma protokolu (summary.txt)</translation>
    </message>
    <message>
        <source>формування зводів</source>
        <translation>yekunların formalaşdırılması</translation>
    </message>
    <message>
        <source>При виборі, відмічаються вузли, що відповідають умовам.<byte value="xd"/>
Процедура поширюється тільки активний вузол та його підлеглі вузли.<byte value="xd"/>
З вузлів, що відмічені, але не відповідають умовам, відмітка не знімається.<byte value="xd"/>
 <byte value="xd"/>
Для того, щоб вузол став активним, натисніть на його заголовок.<byte value="xd"/>
Щоб зняти виділення з усіх вузлів, натисніть на самий верхній вузол (Україна), або відповідний пункт у контекстному меню.</source>
        <translation>Seçim zamanı şərtlərə uyğun düyünlər qeyd olunur.<byte value="xd"/>
Prosedur yalnız aktiv düyünə və onun tabe düyünlərinə şamil edilir.<byte value="xd"/>
Qeyd olunmuş, lakin şərtlərə uyğun gəlməyən düyünlərdən qeyd götürülmür.<byte value="xd"/>
 <byte value="xd"/>
Düyünü aktiv etmək üçün onun başlığına basın.<byte value="xd"/>
Bütün düyünlərdən seçimi götürmək üçün ən yuxarı düyünə (Ukrayna) və ya kontekst menyusunun müvafiq bəndinə basın.</translation>
    </message>
    <message>
        <source>Відмічено вузлів: %1</source>
        <translation>Qeyd olunmuş düyünlər: %1</translation>
    </message>
    <message>
        <source>Відмічено вузлів:<byte value="xd"/>
                 зводу: %1<byte value="xd"/>
                 даних: %2</source>
        <translation>Qeyd olunmuş düyünlər:<byte value="xd"/>
                 yekun: %1<byte value="xd"/>
                 verilənlər: %2</translation>
    </message>
    <message>
        <source>Не вибрано жодної таблиці!</source>
        <translation>Heç bir cədvəl seçilməyib!</translation>
    </message>
    <message>
        <source>Виконати друк зводів?</source>
        <translation>Yekunlar çap edilsin?</translation>
    </message>
    <message>
        <source>Не вибрано жодного закладу!</source>
        <translation>Heç bir müəssisə seçilməyib!</translation>
    </message>
    <message>
        <source>Виконати формування зводів?</source>
        <translation>Yekunlar formalaşdırılsın?</translation>
    </message>
    <message>
        <source> та ще %1</source>
        <translation> və daha %1</translation>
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
        <translation>Yekunlar bu parametrlərlə formalaşdırılacaq:<byte value="xd"/>
    Yekun səviyyəsi: %1<byte value="xd"/>
    Verilənlər səviyyəsi: %2<byte value="xd"/>
<byte value="xd"/>
Yekunların formalaşdırılacağı tibb müəssisələri ağacının düyünləri:<byte value="xd"/>
    %3.<byte value="xd"/>
<byte value="xd"/>
Bu düyünlərdə verilənlər varsa, onlar itiriləcək (üzərinə yazılacaq).</translation>
    </message>
    <message>
        <source>Зачекайте, будь ласка</source>
        <translation>Zəhmət olmasa, gözləyin</translation>
    </message>
    <message>
        <source>Зведені таблиці</source>
        <translation>Yekun cədvəllər</translation>
    </message>
    <message>
        <source>по закладах</source>
        <translation>müəssisələr üzrə</translation>
    </message>
    <message>
        <source>по розрізах</source>
        <translation>kəsiklər üzrə</translation>
    </message>
    <message>
        <source>Виводити нульові рядки у файл при формуванні</source>
        <translation>Formalaşdırma zamanı sıfır sətirləri fayla çıxar</translation>
    </message>
    <message>
        <source>Відмітити як розріз зводу (Ctrl+Space)</source>
        <translation>Yekun kəsiyi kimi qeyd et (Ctrl+Space)</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Формувати і зберегти</source>
        <translation>Formalaşdır və yadda saxla</translation>
    </message>
    <message>
        <source>Формувати в файл</source>
        <translation>Fayla formalaşdır</translation>
    </message>
    <message>
        <source>Відмічено вузлів ЛПЗ</source>
        <translation>Qeyd olunmuş tibb müəssisəsi düyünləri</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Görünüş</translation>
    </message>
    <message>
        <source>Друк</source>
        <translation>Çap</translation>
    </message>
    <message>
        <source>Позначити 0-й розріз</source>
        <translation>0-cı kəsiyi qeyd et</translation>
    </message>
    <message>
        <source>Відмітити вузол даних</source>
        <translation>Verilənlər düyününü qeyd et</translation>
    </message>
    <message>
        <source>Відмітити вузол зводу</source>
        <translation>Yekun düyününü qeyd et</translation>
    </message>
    <message>
        <source>Повідомляти про відсутність вузлів рівня даних</source>
        <translation>Verilənlər səviyyəsi düyünlərinin olmaması haqqında məlumat ver</translation>
    </message>
    <message>
        <source>Звод</source>
        <translation>Yekun</translation>
    </message>
    <message>
        <source>Первинна ланка</source>
        <translation>İlkin həlqə</translation>
    </message>
    <message>
        <source>Вторинна ланка</source>
        <translation>İkinci həlqə</translation>
    </message>
    <message>
        <source>Третинна ланка</source>
        <translation>Üçüncü həlqə</translation>
    </message>
    <message>
        <source>Вибрати за типом:</source>
        <translation>Növə görə seç:</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Підрозділи</source>
        <translation>Bölmələr</translation>
    </message>
    <message>
        <source>Вибрати за рівнем надання медичної допомоги</source>
        <translation>Tibbi yardım göstərmə səviyyəsinə görə seç</translation>
    </message>
    <message>
        <source>Вибрати</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Роз’яснення</source>
        <translation>İzahat</translation>
    </message>
</context>
<context>
    <name>summaries::TSummaryRozTables</name>
    <message>
        <source> Підсумовуванні розрізи</source>
        <translation> Cəmlənən kəsiklər</translation>
    </message>
    <message>
        <source> Область, група, територія, ЛПЗ</source>
        <translation> Region, qrup, ərazi, tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Для зводу по даному рівню</source>
        <translation>Bu səviyyə üzrə yekun üçün</translation>
    </message>
    <message>
        <source>Збереження для зводу по даному рівню</source>
        <translation>Bu səviyyə üzrə yekun üçün yadda saxlama</translation>
    </message>
    <message>
        <source>Для складових даний рівень</source>
        <translation>Tərkib hissələri üçün bu səviyyə</translation>
    </message>
    <message>
        <source>Збереження для складових даний рівень</source>
        <translation>Tərkib hissələri üçün bu səviyyədə yadda saxlama</translation>
    </message>
    <message>
        <source>Змінювати сортування дерева установ</source>
        <translation>Müəssisələr ağacının çeşidlənməsini dəyiş</translation>
    </message>
    <message>
        <source> Складові рівня зводу</source>
        <translation> Yekun səviyyəsinin tərkib hissələri</translation>
    </message>
    <message>
        <source>Складові</source>
        <translation>Tərkib hissələri</translation>
    </message>
    <message>
        <source>Зведений розріз:</source>
        <translation>Yekun kəsik:</translation>
    </message>
    <message>
        <source> = сумі розрізів </source>
        <translation> = kəsiklərin cəmi </translation>
    </message>
    <message>
        <source>Звіт. рік: </source>
        <translation>Hes. ili: </translation>
    </message>
    <message>
        <source>Розріз: </source>
        <translation>Kəsik: </translation>
    </message>
    <message>
        <source>Область: </source>
        <translation>Region: </translation>
    </message>
    <message>
        <source>Група: </source>
        <translation>Qrup: </translation>
    </message>
    <message>
        <source>Територія: </source>
        <translation>Ərazi: </translation>
    </message>
    <message>
        <source>ЛПЗ: </source>
        <translation>Tibb müəssisəsi: </translation>
    </message>
    <message>
        <source>Не вдається сформувати звід!</source>
        <translation>Yekunu formalaşdırmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Оберіть необхідну форму!</source>
        <translation>Lazımi formanı seçin!</translation>
    </message>
    <message>
        <source>Не можливо виконати формування, оскільки відсутні розрізи!</source>
        <translation>Kəsiklər olmadığı üçün formalaşdırmanı icra etmək mümkün deyil!</translation>
    </message>
    <message>
        <source>Оберіть зведений розріз!</source>
        <translation>Yekun kəsiyi seçin!</translation>
    </message>
    <message>
        <source>Оберіть підсумовуванні розрізи!</source>
        <translation>Cəmlənən kəsikləri seçin!</translation>
    </message>
    <message>
        <source>Оберіть необхідні ЛПЗ рівня зводу!</source>
        <translation>Yekun səviyyəsinin lazımi tibb müəssisələrini seçin!</translation>
    </message>
    <message>
        <source>Виділіть необхідний елемент ЛПЗ!</source>
        <translation>Tibb müəssisələrinin lazımi elementini seçin!</translation>
    </message>
    <message>
        <source>Виділіть необхідний елемент ЛПЗ рівня зводу!</source>
        <translation>Yekun səviyyəsinin tibb müəssisələrinin lazımi elementini seçin!</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте сформувати звід із збереженням?</source>
        <translation>Yekunu yadda saxlamaqla formalaşdırmaq istədiyinizə əminsiniz?</translation>
    </message>
    <message>
        <source>Відсутня таблиця!</source>
        <translation>Cədvəl yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці!</source>
        <translation>Cədvəldə verilənlər yoxdur!</translation>
    </message>
    <message>
        <source>Таблиця </source>
        <translation>Cədvəl </translation>
    </message>
    <message>
        <source> відсутня!</source>
        <translation> yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці </source>
        <translation>Cədvəldə verilənlər yoxdur </translation>
    </message>
    <message>
        <source>Формування зведених даних по розрізу...</source>
        <translation>Kəsik üzrə yekun verilənlər formalaşdırılır...</translation>
    </message>
    <message>
        <source>Зведені дані по розрізу сформовано </source>
        <translation>Kəsik üzrə yekun verilənlər formalaşdırıldı </translation>
    </message>
    <message>
        <source>Початок одержання зведених даних по розрізу.</source>
        <translation>Kəsik üzrə yekun verilənlərin alınmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Друк таблиці в файл...</source>
        <translation>Cədvəl fayla çap edilir...</translation>
    </message>
    <message>
        <source>Звід по розрізу</source>
        <translation>Kəsik üzrə yekun</translation>
    </message>
</context>
<context>
    <name>summaries::TSummaryTables</name>
    <message>
        <source>Реквізити зводу</source>
        <translation>Yekunun rekvizitləri</translation>
    </message>
    <message>
        <source>Звітний рік:</source>
        <translation>Hesabat ili:</translation>
    </message>
    <message>
        <source>Розріз:</source>
        <translation>Kəsik:</translation>
    </message>
    <message>
        <source>Область:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Група:</source>
        <translation>Qrup:</translation>
    </message>
    <message>
        <source>Територія:</source>
        <translation>Ərazi:</translation>
    </message>
    <message>
        <source>ЛПЗ:</source>
        <translation>Tibb müəssisəsi:</translation>
    </message>
    <message>
        <source>Розріз (</source>
        <translation>Kəsik (</translation>
    </message>
    <message>
        <source>Звітний рік</source>
        <translation>Hesabat ili</translation>
    </message>
    <message>
        <source>Розріз</source>
        <translation>Kəsik</translation>
    </message>
    <message>
        <source>Область</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Група</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Територія</source>
        <translation>Ərazi</translation>
    </message>
    <message>
        <source>ЛПЗ</source>
        <translation>Tibb müəssisəsi</translation>
    </message>
    <message>
        <source>Вкажіть реквізит &quot;%1&quot; для зведеної таблиці!</source>
        <translation>Yekun cədvəl üçün &quot;%1&quot; rekvizitini göstərin!</translation>
    </message>
    <message>
        <source>Звіт. рік:</source>
        <translation>Hes. ili:</translation>
    </message>
    <message>
        <source>Ви дійсно бажаєте сформувати звід із збереженням?</source>
        <translation>Yekunu yadda saxlamaqla formalaşdırmaq istədiyinizə əminsiniz?</translation>
    </message>
    <message>
        <source>Таблиця </source>
        <translation>Cədvəl </translation>
    </message>
    <message>
        <source> відсутня!</source>
        <translation> yoxdur!</translation>
    </message>
    <message>
        <source>Відсутні дані в таблиці </source>
        <translation>Cədvəldə verilənlər yoxdur </translation>
    </message>
    <message>
        <source>Звід сформовано </source>
        <translation>Yekun formalaşdırıldı </translation>
    </message>
    <message>
        <source>Не вдається сформувати звід!</source>
        <translation>Yekunu formalaşdırmaq mümkün deyil!</translation>
    </message>
    <message>
        <source>Початок формування зведених таблиць.</source>
        <translation>Yekun cədvəllərin formalaşdırılmasının başlanğıcı.</translation>
    </message>
    <message>
        <source>Формування зведеної таблиці...</source>
        <translation>Yekun cədvəl formalaşdırılır...</translation>
    </message>
    <message>
        <source>Друк таблиці в файл...</source>
        <translation>Cədvəl fayla çap edilir...</translation>
    </message>
    <message>
        <source>Звід</source>
        <translation>Yekun</translation>
    </message>
</context>
<context>
    <name>summaries::TdlgErroneousOrgType</name>
    <message>
        <source>Невірний тип ЛПЗ</source>
        <translation>Yanlış tibb müəssisəsi növü</translation>
    </message>
    <message>
        <source>Попередження:</source>
        <translation>Xəbərdarlıq:</translation>
    </message>
    <message>
        <source>В довіднику ЛПЗ присутні записи з невірними кодами (код ЛПЗ менше 100), для яких неможливо визначити тип ЛПЗ.</source>
        <translation>Tibb müəssisələri məlumat kitabçasında yanlış kodlu (tibb müəssisəsinin kodu 100-dən kiçik) yazılar var, onlar üçün tibb müəssisəsi növünü müəyyən etmək mümkün deyil.</translation>
    </message>
    <message>
        <source>При продовженні розрахунку 47-ї форми, тип ЛПЗ для таких записів буде встановлений в 0.</source>
        <translation>47-ci formanın hesablanmasına davam edildikdə belə yazılar üçün tibb müəssisəsi növü 0 təyin ediləcək.</translation>
    </message>
    <message>
        <source>Список ЛПЗ з невірними кодами:</source>
        <translation>Yanlış kodlu tibb müəssisələrinin siyahısı:</translation>
    </message>
    <message>
        <source>Продовжити</source>
        <translation>Davam et</translation>
    </message>
</context>
</TS>
