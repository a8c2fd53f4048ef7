<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az" sourcelanguage="uk">
<context>
    <name>QObject</name>
    <message>
        <source>Україна</source>
        <translation>Ukrayna</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Ukrayna dili</translation>
    </message>
</context>
<context>
    <name>shell::TLogOnForm</name>
    <message>
        <source>Вхід до системи</source>
        <translation>Sistemə giriş</translation>
    </message>
</context>
<context>
    <name>directories::TEditPok</name>
    <message>
        <source>Таблиці зліва направо</source>
        <translation>Cədvəllər soldan sağa</translation>
    </message>
    <message>
        <source>Таблиці зверху вниз</source>
        <translation>Cədvəllər yuxarıdan aşağı</translation>
    </message>
</context>
</TS>
