<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Україна</source>
        <translation>Украина</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Украинский</translation>
    </message>
</context>
<context>
    <name>directories::TEditPok</name>
    <message>
        <source>Таблиці зліва направо</source>
        <translation>Таблицы слева направо</translation>
    </message>
    <message>
        <source>Таблиці зверху вниз</source>
        <translation>Таблицы сверху вниз</translation>
    </message>
</context>
</TS>
