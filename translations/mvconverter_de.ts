<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>BluRayDisc</name>
    <message>
        <location filename="../src/outside/engine/bluraydisc.cpp" line="+103" />
        <source>The Blu-ray "%1" does not exist.</source>
        <translation>Die Blu-ray „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>"%1" cannot be opened as a Blu-ray.</source>
        <translation>„%1“ kann nicht als Blu-ray geöffnet werden.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>"%1" holds no Blu-ray structure.</source>
        <translation>„%1“ enthält keine Blu-ray-Struktur.</translation>
    </message>
    <message>
        <location line="+128" />
        <source>The clip information %1 cannot be read.</source>
        <translation>Die Clip-Information %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The clip information %1 is damaged.</source>
        <translation>Die Clip-Information %1 ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>BluRaySource</name>
    <message>
        <location filename="../src/outside/engine/bluraysource.cpp" line="+52" />
        <source>The Blu-ray "%1" has no playlist %2.</source>
        <translation>Die Blu-ray „%1“ hat keine Wiedergabeliste %2.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The playlist %1 of the Blu-ray "%2" cannot be played.</source>
        <translation>Die Wiedergabeliste %1 der Blu-ray „%2“ kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The stream file %1 of the Blu-ray "%2" cannot be opened.</source>
        <translation>Die Stream-Datei %1 der Blu-ray „%2“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Out of memory while opening a Blu-ray source.</source>
        <translation>Nicht genug Arbeitsspeicher beim Öffnen einer Blu-ray-Quelle.</translation>
    </message>
    <message>
        <location line="+100" />
        <source>"%1" is not a Blu-ray playlist or stream file.</source>
        <translation>„%1“ ist keine Wiedergabeliste und keine Stream-Datei einer Blu-ray.</translation>
    </message>
</context>
<context>
    <name>CueSheetReader</name>
    <message>
        <location filename="../src/outside/engine/cuesheetreader.cpp" line="+41" />
        <source>No sheet is named.</source>
        <translation>Es ist kein CUE-Sheet angegeben.</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+13" />
        <source>The sheet cannot be read: %1</source>
        <translation>Das CUE-Sheet kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-28" />
        <source>The sheet is too large to be a CUE sheet.</source>
        <translation>Die Datei ist zu groß für ein CUE-Sheet.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The sheet is not a regular file (a pipe, device or folder).</source>
        <translation>Das CUE-Sheet ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät oder ein Ordner).</translation>
    </message>
    <message>
        <location line="+23" />
        <source>The sheet names no track.</source>
        <translation>Das CUE-Sheet nennt keine Spur.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The sheet cannot be parsed.</source>
        <translation>Das CUE-Sheet kann nicht ausgewertet werden.</translation>
    </message>
    <message>
        <location line="+41" />
        <source>The sheet names no usable track.</source>
        <translation>Das CUE-Sheet nennt keine verwendbare Spur.</translation>
    </message>
</context>
<context>
    <name>DiscStructureCheck</name>
    <message>
        <location filename="../src/outside/engine/discstructurecheck.cpp" line="+112" />
        <source>The title table of %1 runs past the end of the file.</source>
        <translation>Die Titeltabelle von %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The title table of %1 lists no titles.</source>
        <translation>Die Titeltabelle von %1 führt keine Titel auf.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The title table of %1 lists %2 titles but holds %3.</source>
        <translation>Die Titeltabelle von %1 nennt %2 Titel, enthält aber %3.</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+20" />
        <source>A table of %1 runs past the end of the file.</source>
        <translation>Eine Tabelle von %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Title %1 of %2 names title set %3, which the disc does not have.</source>
        <translation>Titel %1 von %2 nennt das Titelset %3, das die Disc nicht hat.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>%1 has no program chain table.</source>
        <translation>%1 hat keine Programmkettentabelle.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>program chain table</source>
        <translation>Programmkettentabelle</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 has no chapter table.</source>
        <translation>%1 hat keine Kapiteltabelle.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The chapter table of %1 runs past the end of the file.</source>
        <translation>Die Kapiteltabelle von %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The chapter table of %1 lists %2 titles but holds %3.</source>
        <translation>Die Kapiteltabelle von %1 nennt %2 Titel, enthält aber %3.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The chapters of title %1 in %2 lie outside their table.</source>
        <translation>Die Kapitel von Titel %1 in %2 liegen außerhalb ihrer Tabelle.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The %1 of %2 runs past the end of the file.</source>
        <translation>Die %1 von %2 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1 claims %2 program chains but holds %3.</source>
        <translation>%1 gibt %2 Programmketten an, enthält aber %3.</translation>
    </message>
    <message>
        <location line="+35" />
        <source>Program chain %1 of %2 does not fit in its %3.</source>
        <translation>Programmkette %1 von %2 passt nicht in ihre %3.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The menu table of %1 runs past the end of the file.</source>
        <translation>Die Menütabelle von %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The menu table of %1 lists %2 languages but holds %3.</source>
        <translation>Die Menütabelle von %1 nennt %2 Sprachen, enthält aber %3.</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+5" />
        <source>The menus of language %1 in %2 lie outside their table.</source>
        <translation>Die Menüs der Sprache %1 in %2 liegen außerhalb ihrer Tabelle.</translation>
    </message>
    <message>
        <location line="-4" />
        <source>menu table</source>
        <translation>Menütabelle</translation>
    </message>
    <message>
        <location line="+52" />
        <source>The playlist %1 points past its own end.</source>
        <translation>Die Wiedergabeliste %1 verweist über ihr eigenes Ende hinaus.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The playlist %1 has no play items.</source>
        <translation>Die Wiedergabeliste %1 hat keine Wiedergabeelemente.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The playlist %1 lists %2 play items but holds %3.</source>
        <translation>Die Wiedergabeliste %1 nennt %2 Wiedergabeelemente, enthält aber %3.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The playlist %1 lists more marks than it holds.</source>
        <translation>Die Wiedergabeliste %1 nennt mehr Marken, als sie enthält.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>A mark of the playlist %1 lies in a play item it does not have.</source>
        <translation>Eine Marke der Wiedergabeliste %1 liegt in einem Wiedergabeelement, das sie nicht hat.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>A section of the clip information %1 runs past the end of the file.</source>
        <translation>Ein Abschnitt der Clip-Information %1 reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The clip information %1 counts %2 packets, more than its stream file's %3.</source>
        <translation>Die Clip-Information %1 zählt %2 Pakete, mehr als die %3 ihrer Stream-Datei.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The clip information %1 has no usable entry point map.</source>
        <translation>Die Clip-Information %1 hat keine verwendbare Einstiegspunkttabelle.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>The entry point map of %1 lists more entries than it holds.</source>
        <translation>Die Einstiegspunkttabelle von %1 nennt mehr Einträge, als sie enthält.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The entry point map of %1 points past its entries or its packets.</source>
        <translation>Die Einstiegspunkttabelle von %1 verweist über ihre Einträge oder ihre Pakete hinaus.</translation>
    </message>
</context>
<context>
    <name>DvdDisc</name>
    <message>
        <location filename="../src/outside/engine/dvddisc.cpp" line="+273" />
        <source>There is no DVD disc at "%1".</source>
        <translation>Unter „%1“ gibt es keine DVD.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" does not open as a DVD.</source>
        <translation>„%1“ lässt sich nicht als DVD öffnen.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The disc structure of "%1" (VIDEO_TS.IFO) does not read.</source>
        <translation>Die Disc-Struktur von „%1“ (VIDEO_TS.IFO) kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>VIDEO_TS.IFO and its backup are cut short or do not read.</source>
        <translation>VIDEO_TS.IFO und die zugehörige Sicherungskopie sind unvollständig oder nicht lesbar.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>%1 and its backup are cut short or do not read.</source>
        <translation>%1 und die zugehörige Sicherungskopie sind unvollständig oder nicht lesbar.</translation>
    </message>
    <message>
        <location line="+84" />
        <source>The DVD has no title %1.</source>
        <translation>Die DVD hat keinen Titel %1.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The title set %1 of the DVD does not read.</source>
        <translation>Das Titelset %1 der DVD kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Title %1 is not in its title set.</source>
        <translation>Titel %1 ist nicht in seinem Titelset.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Title %1 has no cells to play.</source>
        <translation>Titel %1 hat keine abspielbaren Zellen.</translation>
    </message>
</context>
<context>
    <name>DvdInfoReader</name>
    <message>
        <location filename="../src/outside/engine/dvdinforeader.cpp" line="+44" />
        <location line="+9" />
        <source>Loading was canceled.</source>
        <translation>Das Laden wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>DvdTitleSource</name>
    <message>
        <location filename="../src/outside/engine/dvdsource.cpp" line="+170" />
        <source>"%1" is not a DVD title or chapter path.</source>
        <translation>„%1“ ist kein Pfad eines DVD-Titels oder -Kapitels.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Title %1 of the DVD has no chapter %2.</source>
        <translation>Titel %1 der DVD hat kein Kapitel %2.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The video files of title %1 do not open.</source>
        <translation>Die Videodateien von Titel %1 lassen sich nicht öffnen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Title %1 points past the end of its video files.</source>
        <translation>Titel %1 verweist über das Ende seiner Videodateien hinaus.</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+7" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Audio description</source>
        <translation>Audiodeskription</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Director's commentary</source>
        <translation>Kommentar des Regisseurs</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Second director's commentary</source>
        <translation>Zweiter Kommentar des Regisseurs</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+5" />
        <source>Chapter %1</source>
        <translation>Kapitel %1</translation>
    </message>
</context>
<context>
    <name>JoRegularFile</name>
    <message>
        <location filename="../src/outside/framework/joregularfile.cpp" line="+20" />
        <source>"%1" is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a pipe or socket, not a file.</source>
        <translation>„%1“ ist eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1" is a device, not a file.</source>
        <translation>„%1“ ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+20" />
        <source>"%1" cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>JoSettings</name>
    <message>
        <location filename="../src/outside/framework/josettings.cpp" line="+267" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The settings could not be saved to the file "%1".
Changes made now last only until the program ends. Please check that the folder exists and that you may write to it.</source>
        <translation>Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden.
Änderungen gelten jetzt nur, bis das Programm endet. Prüfen Sie bitte, ob es den Ordner gibt und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The settings could not be saved to the file "%1": %2
Changes made now last only until the program ends.</source>
        <translation>Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden: %2
Änderungen, die Sie jetzt vornehmen, gelten nur, bis das Programm beendet wird.</translation>
    </message>
</context>
<context>
    <name>JoVideoFullScreenViewer</name>
    <message>
        <location filename="../src/outside/controls/jovideofullscreenviewer.ui" line="+14" />
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Exit full screen</source>
        <translation>Vollbild beenden</translation>
    </message>
</context>
<context>
    <name>MediaConvertJob</name>
    <message>
        <location filename="../src/outside/engine/mediaconvertjob.cpp" line="+153" />
        <location line="+762" />
        <location line="+46" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-758" />
        <source>Finished "%1".</source>
        <translation>„%1“ ist fertig.</translation>
    </message>
    <message>
        <location line="+38" />
        <source>The cut of "%1" is frame-exact: %2 pictures coded again, the others copied.</source>
        <translation>Der Schnitt von „%1“ ist bildgenau: %2 Bilder neu kodiert, die übrigen kopiert.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>its cut did not match the source after writing</source>
        <translation>sein Schnitt stimmte nach dem Schreiben nicht mit der Quelle überein</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The cut of "%1" did not match its source (%2): its segment is re-encoded.</source>
        <translation>Der Schnitt von „%1“ stimmte nicht mit seiner Quelle überein (%2): Sein Abschnitt wird neu kodiert.</translation>
    </message>
    <message>
        <location line="+99" />
        <source>The output "%1" is not a file.</source>
        <translation>Die Ausgabe „%1“ ist keine Datei.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The output "%1" is a folder.</source>
        <translation>Die Ausgabe „%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The output "%1" is one of the sources; choose another name or folder.</source>
        <translation>Die Ausgabe „%1“ ist eine der Quellen; wählen Sie einen anderen Namen oder Ordner.</translation>
    </message>
    <message>
        <location line="+36" />
        <source>The task has no input.</source>
        <translation>Die Aufgabe hat keine Eingabe.</translation>
    </message>
    <message>
        <location line="+50" />
        <source>The trim of "%1" starts at the key frame at %2 s instead of %3 s, because its video is copied.</source>
        <translation>Der Schnitt von „%1“ beginnt beim Schlüsselbild bei %2 s statt bei %3 s, weil das Video kopiert wird.</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Track %1 of "%2" is left out: %3</source>
        <translation>Spur %1 von „%2“ wird weggelassen: %3</translation>
    </message>
    <message>
        <location line="+72" />
        <source>Writing "%1" (%2).</source>
        <translation>„%1“ wird geschrieben (%2).</translation>
    </message>
    <message>
        <location line="+22" />
        <source>%1 No subtitles are burned in.</source>
        <translation>%1 Es werden keine Untertitel eingebrannt.</translation>
    </message>
    <message>
        <location line="+35" />
        <source>"%1" has no video: its part is black.</source>
        <translation>„%1“ hat kein Video: Sein Teil bleibt schwarz.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" has no audio: its part is silent.</source>
        <translation>„%1“ hat keinen Ton: Sein Teil bleibt stumm.</translation>
    </message>
    <message>
        <location line="+82" />
        <source>Could not read "%1": %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+128" />
        <source>its cut cannot be joined to copied pictures, because %1</source>
        <translation>sein Schnitt kann nicht an kopierte Bilder angefügt werden, denn %1</translation>
    </message>
    <message>
        <location line="+161" />
        <source>Frames of "%1" stamped past its length (%2 s) are left out.</source>
        <translation>Bilder von „%1“, deren Zeitstempel hinter seiner Länge (%2 s) liegen, werden weggelassen.</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+218" />
        <source>The video filters failed: %1</source>
        <translation>Die Videofilter sind fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="-217" />
        <location line="+260" />
        <source>The audio filters failed: %1</source>
        <translation>Die Audiofilter sind fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="-216" />
        <source>A time stamp in "%1" jumps %2 s ahead at %3 s; the gap is left out.</source>
        <translation>Ein Zeitstempel in „%1“ springt bei %3 s um %2 s vor; die Lücke wird weggelassen.</translation>
    </message>
    <message>
        <location line="+37" />
        <source>"%1" ends at %2 s although it says it lasts %3 s: the file is cut short, and the output is shorter than the source.</source>
        <translation>„%1“ endet bei %2 s, obwohl die Datei angibt, %3 s zu dauern: Sie ist abgeschnitten, und die Ausgabe ist kürzer als die Quelle.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Damaged video in "%1" is skipped: %2</source>
        <translation>Beschädigtes Video in „%1“ wird übersprungen: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Damaged audio in "%1" is skipped: %2</source>
        <translation>Beschädigter Ton in „%1“ wird übersprungen: %2</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The watermark picture "%1" cannot be read; no watermark is shown.</source>
        <translation>Das Wasserzeichenbild „%1“ kann nicht gelesen werden; es wird kein Wasserzeichen gezeigt.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Video filters: %1</source>
        <translation>Videofilter: %1</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Audio filters: %1</source>
        <translation>Audiofilter: %1</translation>
    </message>
</context>
<context>
    <name>MediaConverter</name>
    <message>
        <location filename="../src/outside/engine/mediaconverter.cpp" line="+160" />
        <source>The conversion was cancelled.</source>
        <translation>Die Umwandlung wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>MediaCropDetector</name>
    <message>
        <location filename="../src/outside/engine/mediacropdetector.cpp" line="+58" />
        <location line="+13" />
        <source>"%1" has no picture.</source>
        <translation>„%1“ hat kein Bild.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>No picture of "%1" could be decoded.</source>
        <translation>Kein Bild von „%1“ konnte dekodiert werden.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Every picture of "%1" looked at is black: there is no picture to find borders around.</source>
        <translation>Jedes untersuchte Bild von „%1“ ist schwarz: Es gibt kein Bild, um das Ränder gefunden werden könnten.</translation>
    </message>
</context>
<context>
    <name>MediaCutCheck</name>
    <message>
        <location filename="../src/outside/engine/mediacutcheck.cpp" line="+183" />
        <source>the output has no pictures to compare</source>
        <translation>die Ausgabe hat keine Bilder zum Vergleichen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the source's video cannot be read back</source>
        <translation>das Video der Quelle kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the output's video cannot be read back</source>
        <translation>das Video der Ausgabe kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the output has no picture at %1 s</source>
        <translation>die Ausgabe hat kein Bild bei %1 s</translation>
    </message>
    <message>
        <location line="+3" />
        <source>its picture at %1 s differs from the source's at %2 s by %3</source>
        <translation>ihr Bild bei %1 s weicht von dem der Quelle bei %2 s um %3 ab</translation>
    </message>
</context>
<context>
    <name>MediaDiscSource</name>
    <message>
        <location filename="../src/outside/engine/mediadiscsource.cpp" line="+71" />
        <source>"%1" is not a disc source.</source>
        <translation>„%1“ ist keine Disc-Quelle.</translation>
    </message>
</context>
<context>
    <name>MediaEncoderOptions</name>
    <message>
        <location filename="../src/outside/engine/mediaencoderoptions.cpp" line="+103" />
        <source>Extra option value "%1" without a name was ignored.</source>
        <translation>Der Wert „%1“ einer zusätzlichen Option ohne Namen wurde ignoriert.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Extra option "-%1" without a value was ignored.</source>
        <translation>Die zusätzliche Option „-%1“ ohne Wert wurde ignoriert.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Hardware encoding ("-%1 %2") is not available; the software encoder is used.</source>
        <translation>Hardware-Kodierung („-%1 %2“) ist nicht verfügbar; der Software-Encoder wird verwendet.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Extra option "-metadata %1" names no tag and was ignored.</source>
        <translation>Die Zusatzoption „-metadata %1“ nennt kein Metadatenfeld und wurde übergangen.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Extra option "-%1 %2" is not known to the encoders or the muxer and was ignored.</source>
        <translation>Die zusätzliche Option „-%1 %2“ ist weder den Encodern noch dem Muxer bekannt und wurde ignoriert.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>The target size "%1" is not a number of bytes and was ignored.</source>
        <translation>Die Zielgröße „%1“ ist keine Anzahl von Bytes und wurde ignoriert.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The loudness "%1" is not between %2 and %3 LUFS and was ignored.</source>
        <translation>Die Lautheit „%1“ liegt nicht zwischen %2 und %3 LUFS und wurde ignoriert.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The option "-%1 %2" is left out: the output is made to a size instead.</source>
        <translation>Die Option „-%1 %2“ wird weggelassen: Die Ausgabe wird stattdessen auf eine Zielgröße hin erstellt.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>The extra option "%1" makes the encoder write a file of its own; the option "-%2" is not allowed.</source>
        <translation>Die zusätzliche Option „%1“ lässt den Encoder eine eigene Datei schreiben; die Option „-%2“ ist nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The extra option "%1" makes the encoder open a file of its own ("%2"); the option "-%3" is not allowed with it.</source>
        <translation>Die zusätzliche Option „%1“ lässt den Encoder eine eigene Datei öffnen („%2“); die Option „-%3“ ist damit nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The extra option "%1" names a key file; the option "-%2" is not allowed.</source>
        <translation>Die zusätzliche Option „%1“ nennt eine Schlüsseldatei; die Option „-%2“ ist nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The extra option "%1" names a file outside the output's folder; the option "-%2" takes a plain file name only.</source>
        <translation>Die zusätzliche Option „%1“ nennt eine Datei außerhalb des Ordners der Ausgabe; die Option „-%2“ nimmt nur einen einfachen Dateinamen.</translation>
    </message>
    <message>
        <location line="+45" />
        <source>The encoder %1 refused the option "-%2 %3": %4</source>
        <translation>Der Encoder %1 hat die Option „-%2 %3“ abgelehnt: %4</translation>
    </message>
</context>
<context>
    <name>MediaEstimator</name>
    <message>
        <location filename="../src/outside/engine/mediaestimator.cpp" line="+243" />
        <source>The source's length is not known.</source>
        <translation>Die Länge der Quelle ist unbekannt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>No folder for the samples can be made in "%1".</source>
        <translation>In „%1“ kann kein Ordner für die Proben angelegt werden.</translation>
    </message>
    <message>
        <location line="-40" />
        <source>The output cannot be sampled.</source>
        <translation>Von der Ausgabe können keine Proben erstellt werden.</translation>
    </message>
    <message>
        <location line="-1" />
        <source>The estimate was cancelled.</source>
        <translation>Die Schätzung wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+117" />
        <source>The samples came out empty.</source>
        <translation>Die Proben sind leer geblieben.</translation>
    </message>
</context>
<context>
    <name>MediaFilmstripMaker</name>
    <message>
        <location filename="../src/outside/engine/mediafilmstripmaker.cpp" line="+51" />
        <source>"%1" has no picture.</source>
        <translation>„%1“ hat kein Bild.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>No picture of "%1" could be decoded.</source>
        <translation>Kein Bild von „%1“ konnte dekodiert werden.</translation>
    </message>
</context>
<context>
    <name>MediaFilterGraph</name>
    <message>
        <location filename="../src/outside/engine/mediafiltergraph.cpp" line="+58" />
        <location line="+64" />
        <location line="+56" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-99" />
        <source>Could not set up the video filters: %1</source>
        <translation>Die Videofilter konnten nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+125" />
        <source>Could not set up the watermark: %1</source>
        <translation>Das Wasserzeichen konnte nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <location line="-110" />
        <source>Could not set up the subtitles: %1</source>
        <translation>Die Untertitel konnten nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Could not set up the audio filters: %1</source>
        <translation>Die Audiofilter konnten nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <location line="+43" />
        <source>The filters "%1" could not be set up: %2</source>
        <translation>Die Filter „%1“ konnten nicht eingerichtet werden: %2</translation>
    </message>
</context>
<context>
    <name>MediaInputGuard</name>
    <message>
        <location filename="../src/outside/engine/mediainputguard.cpp" line="+104" />
        <source>"%1" does not exist.</source>
        <translation>„%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a folder, not a media file.</source>
        <translation>„%1“ ist ein Ordner, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a pipe or socket, not a media file.</source>
        <translation>„%1“ ist eine Pipe oder ein Socket, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a device, not a media file.</source>
        <translation>„%1“ ist ein Gerät, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is empty.</source>
        <translation>„%1“ ist leer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" names something that is not a local file.</source>
        <translation>„%1“ bezeichnet etwas, das keine lokale Datei ist.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" is a playlist, not a media file.</source>
        <translation>„%1“ ist eine Wiedergabeliste, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" names files without end.</source>
        <translation>„%1“ verweist auf endlos viele Dateien.</translation>
    </message>
</context>
<context>
    <name>MediaInputPart</name>
    <message>
        <location filename="../src/outside/engine/mediainputpart.cpp" line="+99" />
        <source>The source "%1" is not a file this system can read.</source>
        <translation>Die Quelle „%1“ ist keine Datei, die dieses System lesen kann.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The source file "%1" does not exist.</source>
        <translation>Die Quelldatei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Could not open the source: %1</source>
        <translation>Die Quelle konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+33" />
        <location line="+275" />
        <location line="+267" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-559" />
        <location line="+12" />
        <location line="+28" />
        <source>Could not open the source "%1": %2</source>
        <translation>Die Quelle „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Opened "%1" (%2).</source>
        <translation>„%1“ geöffnet (%2).</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Could not open the chosen audio input "%1".</source>
        <translation>Die gewählte Audioeingabe „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" has no stream the output can take.</source>
        <translation>„%1“ hat keinen Datenstrom, den die Ausgabe aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The trim of "%1" starts at %2 s, after the end of the source (%3 s).</source>
        <translation>Der Schnitt von „%1“ beginnt bei %2 s, nach dem Ende der Quelle (%3 s).</translation>
    </message>
    <message>
        <location line="+95" />
        <source>Video stream %1 not found; stream %2 is used.</source>
        <translation>Videodatenstrom %1 nicht gefunden; Datenstrom %2 wird verwendet.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Extra audio input %1 not found; no audio is written.</source>
        <translation>Zusätzliche Audioeingabe %1 nicht gefunden; es wird kein Ton geschrieben.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>"%1" has no audio; no audio is written.</source>
        <translation>„%1“ hat keinen Ton; es wird kein Ton geschrieben.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Audio from "%1".</source>
        <translation>Ton aus „%1“.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Audio stream %1 not found; stream %2 is used.</source>
        <translation>Audiodatenstrom %1 nicht gefunden; Datenstrom %2 wird verwendet.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>No decoder for the %1 stream of "%2".</source>
        <translation>Kein Decoder für den %1-Datenstrom von „%2“.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Could not open the %1 decoder for "%2": %3</source>
        <translation>Der Decoder %1 für „%2“ konnte nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Could not seek in "%1"; reading from its beginning.</source>
        <translation>In „%1“ kann nicht gesprungen werden; es wird ab dem Anfang gelesen.</translation>
    </message>
    <message>
        <location line="+252" />
        <source>The video of "%1" has no key frame to start from.</source>
        <translation>Das Video von „%1“ hat kein Schlüsselbild, bei dem es beginnen könnte.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Could not read "%1": %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>MediaKeyFrameScan</name>
    <message>
        <location filename="../src/outside/engine/mediakeyframescan.cpp" line="+28" />
        <source>"%1" has no picture.</source>
        <translation>„%1“ hat kein Bild.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>MediaOutputPlan</name>
    <message>
        <location filename="../src/outside/engine/mediaoutputplan.cpp" line="+132" />
        <source>The output format "%1" is not known.</source>
        <translation>Das Ausgabeformat „%1“ ist unbekannt.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>No video encoder for "%1".</source>
        <translation>Kein Video-Encoder für „%1“.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>"%1" has no video; only its audio is written.</source>
        <translation>„%1“ hat kein Video; nur der Ton wird geschrieben.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No audio encoder for "%1".</source>
        <translation>Kein Audio-Encoder für „%1“.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>"%1" has no audio to convert.</source>
        <translation>„%1“ hat keinen Ton zum Umwandeln.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1" has nothing the output can take.</source>
        <translation>„%1“ hat nichts, was die Ausgabe aufnehmen kann.</translation>
    </message>
    <message>
        <location line="+33" />
        <location line="+37" />
        <source>the %1 format cannot hold %2</source>
        <translation>das Format %1 kann %2 nicht aufnehmen</translation>
    </message>
    <message>
        <location line="-32" />
        <source>the output is made to a size</source>
        <translation>die Ausgabe wird auf eine Zielgröße hin erstellt</translation>
    </message>
    <message>
        <location line="+5" />
        <source>"%1" has no video</source>
        <translation>„%1“ hat kein Video</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the parts' video is coded differently</source>
        <translation>das Video der Teile ist unterschiedlich kodiert</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The video is copied as it is (%1).</source>
        <translation>Das Video wird unverändert kopiert (%1).</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+75" />
        <source>The video of "%1" is re-encoded: %2.</source>
        <translation>Das Video von „%1“ wird neu kodiert: %2.</translation>
    </message>
    <message>
        <location line="-63" />
        <source>its loudness is normalised</source>
        <translation>seine Lautheit wird normalisiert</translation>
    </message>
    <message>
        <location line="+10" />
        <source>the profile sets options of its audio encoder</source>
        <translation>das Profil setzt Optionen seines Audio-Encoders</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" has no audio</source>
        <translation>„%1“ hat keinen Ton</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the parts' audio is coded differently</source>
        <translation>der Ton der Teile ist unterschiedlich kodiert</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The audio is copied as it is (%1).</source>
        <translation>Der Ton wird unverändert kopiert (%1).</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The audio of "%1" is re-encoded: %2.</source>
        <translation>Der Ton von „%1“ wird neu kodiert: %2.</translation>
    </message>
    <message>
        <location line="+31" />
        <source>its cut cannot be joined to copied pictures, because %1</source>
        <translation>sein Schnitt kann nicht an kopierte Bilder angefügt werden, denn %1</translation>
    </message>
    <message>
        <location line="+77" />
        <source>Audio track %1 (%2) is left out: the disc does not list it.</source>
        <translation>Audiospur %1 (%2) wird weggelassen: Die Disc führt sie nicht auf.</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Audio track %1 (%2) is left out: the %3 format cannot hold it.</source>
        <translation>Audiospur %1 (%2) wird weggelassen: Das Format %3 kann sie nicht aufnehmen.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Audio track %1 (%2) is left out: the joined parts do not all have it coded alike.</source>
        <translation>Audiospur %1 (%2) wird weggelassen: Sie ist nicht in allen zusammengefügten Teilen gleich kodiert.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Audio track %1 (%2) is kept, encoded with %3.</source>
        <translation>Audiospur %1 (%2) wird behalten und mit %3 kodiert.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio track %1 (%2) is kept as it is.</source>
        <translation>Audiospur %1 (%2) wird unverändert behalten.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Subtitle stream %1 (%2) is left out: %3.</source>
        <translation>Untertitel-Datenstrom %1 (%2) wird weggelassen: %3.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the item keeps no subtitles</source>
        <translation>der Eintrag behält keine Untertitel</translation>
    </message>
    <message>
        <location line="+6" />
        <source>the %1 format holds no subtitle tracks</source>
        <translation>das Format %1 kann keine Untertitelspuren aufnehmen</translation>
    </message>
    <message>
        <location line="+12" />
        <source>its coding is not known</source>
        <translation>seine Kodierung ist unbekannt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the %1 format holds text subtitles only, not pictures</source>
        <translation>das Format %1 kann nur Textuntertitel aufnehmen, keine Bilder</translation>
    </message>
    <message>
        <location line="+17" />
        <source>this machine cannot code it into what the %1 format holds</source>
        <translation>dieser Computer kann ihn nicht in etwas kodieren, das das Format %1 aufnehmen kann</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Subtitle stream %1 (%2) is kept as %3.</source>
        <translation>Untertitel-Datenstrom %1 (%2) wird als %3 behalten.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Subtitle stream %1 (%2) is kept as it is.</source>
        <translation>Untertitel-Datenstrom %1 (%2) wird unverändert behalten.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>No pixel format for the encoder %1.</source>
        <translation>Kein Pixelformat für den Encoder %1.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>The AV1 encoder takes pictures of at least %1x%1 pixels; this output is %2x%3. Choose a larger output size or another profile.</source>
        <translation>Der AV1-Encoder verarbeitet Bilder ab %1x%1 Pixeln; diese Ausgabe hat %2x%3. Wählen Sie eine größere Ausgabegröße oder ein anderes Profil.</translation>
    </message>
    <message>
        <location line="+38" />
        <source>The %1 video is tone-mapped to BT.709 for the %2-bit output.</source>
        <translation>Das %1-Video wird für die %2-Bit-Ausgabe per Tone-Mapping auf BT.709 umgesetzt.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The %1 video is kept as %1; it has no mastering display or content light level.</source>
        <translation>Das %1-Video bleibt %1; es hat keine Angaben zu Mastering-Display oder Content Light Level.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The %1 video is kept as %1 with its mastering display and content light level.</source>
        <translation>Das %1-Video bleibt %1, mit seinen Angaben zu Mastering-Display und Content Light Level.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The encoder %1 cannot take the pixel format "%2"; another is chosen.</source>
        <translation>Der Encoder %1 kann das Pixelformat „%2“ nicht verarbeiten; ein anderes wird gewählt.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The source's frame rate is unknown; 25 frames per second are written.</source>
        <translation>Die Bildrate der Quelle ist unbekannt; es werden 25 Bilder pro Sekunde geschrieben.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The encoder %1 takes %2 frames per second instead of %3.</source>
        <translation>Der Encoder %1 verwendet %2 Bilder pro Sekunde statt %3.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>The encoder %1 takes %2 Hz instead of %3 Hz.</source>
        <translation>Der Encoder %1 verwendet %2 Hz statt %3 Hz.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The encoder %1 takes %2 channels instead of %3.</source>
        <translation>Der Encoder %1 verwendet %2 Kanäle statt %3.</translation>
    </message>
</context>
<context>
    <name>MediaOutputWriter</name>
    <message>
        <location filename="../src/outside/engine/mediaoutputwriter.cpp" line="+114" />
        <source>The output folder "%1" cannot be created.</source>
        <translation>Der Ausgabeordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The output name "%1" is longer than the folder allows (%2 bytes).</source>
        <translation>Der Ausgabename „%1“ ist länger, als der Ordner erlaubt (%2 Byte).</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The output folder "%1" cannot be written: %2</source>
        <translation>In den Ausgabeordner „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No temporary file can be made in "%1".</source>
        <translation>In „%1“ kann keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <location line="+34" />
        <source>The output options name "%1", outside the output's folder; a muxer writes its further files only beside the output.</source>
        <translation>Die Ausgabeoptionen nennen „%1“ außerhalb des Ordners der Ausgabe; ein Muxer schreibt seine weiteren Dateien nur neben die Ausgabe.</translation>
    </message>
    <message>
        <location line="+36" />
        <location line="+96" />
        <location line="+155" />
        <location line="+198" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-444" />
        <source>Could not set up the output format: %1</source>
        <translation>Das Ausgabeformat konnte nicht eingerichtet werden: %1</translation>
    </message>
    <message>
        <location line="+56" />
        <source>Could not write "%1": %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+17" />
        <source>The muxer ignored the option "-%1 %2".</source>
        <translation>Der Muxer hat die Option „-%1 %2“ ignoriert.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Could not start the %1 file: %2</source>
        <translation>Die %1-Datei konnte nicht begonnen werden: %2</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Could not open the video encoder %1 (%2x%3, %4): %5</source>
        <translation>Der Video-Encoder %1 (%2x%3, %4) konnte nicht geöffnet werden: %5</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Video: %1, %2x%3, %4, %5 frames per second, aspect %6:%7.</source>
        <translation>Video: %1, %2x%3, %4, %5 Bilder pro Sekunde, Seitenverhältnis %6:%7.</translation>
    </message>
    <message>
        <location line="+130" />
        <source>Could not open the audio encoder %1 (%2 Hz, %3 channels): %4</source>
        <translation>Der Audio-Encoder %1 (%2 Hz, %3 Kanäle) konnte nicht geöffnet werden: %4</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Audio: %1, %2 Hz, %3 channels.</source>
        <translation>Audio: %1, %2 Hz, %3 Kanäle.</translation>
    </message>
    <message>
        <location line="+18" />
        <location line="+23" />
        <source>Could not add a stream to the output: %1</source>
        <translation>Der Ausgabe konnte kein Datenstrom hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+102" />
        <source>The filters made a %1x%2 picture for a %3x%4 encoder.</source>
        <translation>Die Filter haben ein Bild mit %1x%2 für einen Encoder mit %3x%4 erzeugt.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The filters made sound the audio encoder cannot take.</source>
        <translation>Die Filter haben Ton erzeugt, den der Audio-Encoder nicht verarbeiten kann.</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+61" />
        <location line="+8" />
        <source>The %1 encoder failed: %2</source>
        <translation>Der Encoder %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="-136" />
        <source>Could not write to "%1": %2</source>
        <translation>In „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+164" />
        <source>Nothing could be converted into "%1".</source>
        <translation>Nichts konnte in „%1“ umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Could not finish "%1": %2</source>
        <translation>„%1“ konnte nicht abgeschlossen werden: %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The output options name "%1", which is not a local file; outputs are written only to local files.</source>
        <translation>Die Ausgabeoptionen nennen „%1“, das keine lokale Datei ist; Ausgaben werden nur in lokale Dateien geschrieben.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Could not give the output its name "%1".</source>
        <translation>Die Ausgabe konnte ihren Namen „%1“ nicht erhalten.</translation>
    </message>
</context>
<context>
    <name>MediaPreviewSession</name>
    <message>
        <location filename="../src/outside/engine/mediapreviewsession.cpp" line="+129" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="+70" />
        <source>%1 No subtitles are burned in.</source>
        <translation>%1 Es werden keine Untertitel eingebrannt.</translation>
    </message>
    <message>
        <location line="+541" />
        <source>Could not seek in "%1"; reading from its beginning.</source>
        <translation>In „%1“ kann nicht gesprungen werden; es wird ab dem Anfang gelesen.</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Could not read "%1": %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+27" />
        <source>"%1" ends at %2 s, before its length of %3 s: it is damaged or cut short.</source>
        <translation>„%1“ endet bei %2 s, vor seiner Länge von %3 s: Die Datei ist beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <location line="+23" />
        <location line="+15" />
        <source>Damaged video in "%1" is skipped: %2</source>
        <translation>Beschädigtes Video in „%1“ wird übersprungen: %2</translation>
    </message>
    <message>
        <location line="+63" />
        <location line="+6" />
        <source>Damaged audio in "%1" is skipped: %2</source>
        <translation>Beschädigter Ton in „%1“ wird übersprungen: %2</translation>
    </message>
    <message>
        <location line="+81" />
        <source>The source "%1" is no longer there.</source>
        <translation>Die Quelle „%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location line="+258" />
        <source>The sound device does not start playing; the preview goes on without waiting for it.</source>
        <translation>Das Tongerät beginnt nicht mit der Wiedergabe; die Vorschau läuft weiter, ohne darauf zu warten.</translation>
    </message>
</context>
<context>
    <name>MediaPreviewer</name>
    <message>
        <location filename="../src/outside/engine/mediapreviewer.cpp" line="+131" />
        <source>No audio output device: the preview plays without sound.</source>
        <translation>Kein Audioausgabegerät: Die Vorschau läuft ohne Ton.</translation>
    </message>
</context>
<context>
    <name>MediaProbe</name>
    <message>
        <location filename="../src/outside/engine/mediaprobe.cpp" line="+234" />
        <location line="+105" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-85" />
        <source>Its streams cannot be read: %1</source>
        <translation>Die Datenströme können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No video or audio stream.</source>
        <translation>Kein Video- oder Audiodatenstrom.</translation>
    </message>
    <message>
        <location line="+46" />
        <source>The disc title cannot be read: %1</source>
        <translation>Der Titel der Disc kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is a folder, not a media file.</source>
        <translation>Das ist ein Ordner, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is a pipe or socket, not a media file.</source>
        <translation>Das ist eine Pipe oder ein Socket, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is a device, not a media file.</source>
        <translation>Das ist ein Gerät, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It names something that is not a local file.</source>
        <translation>Das bezeichnet etwas, das keine lokale Datei ist.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It is a playlist, not a media file.</source>
        <translation>Das ist eine Wiedergabeliste, keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>It names files without end.</source>
        <translation>Das verweist auf endlos viele Dateien.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Loading was cancelled.</source>
        <translation>Das Laden wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Reading it took too long.</source>
        <translation>Das Lesen hat zu lange gedauert.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file cannot be read: permission denied.</source>
        <translation>Die Datei kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <location line="+64" />
        <source>It cannot be read as media: %1</source>
        <translation>Das kann nicht als Medium gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Not a media file.</source>
        <translation>Keine Mediendatei.</translation>
    </message>
    <message>
        <location line="+41" />
        <source>The file is truncated or damaged.</source>
        <translation>Die Datei ist abgeschnitten oder beschädigt.</translation>
    </message>
</context>
<context>
    <name>MediaSmartCut</name>
    <message>
        <location filename="../src/outside/engine/mediasmartcut.cpp" line="+133" />
        <source>copied %1 pictures cannot be joined to coded ones here</source>
        <translation>kopierte %1-Bilder können hier nicht mit neu kodierten verbunden werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>there is no %1 encoder</source>
        <translation>es gibt keinen %1-Encoder</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the %1 format cannot take a coded part in a copied stream</source>
        <translation>das Format %1 kann keinen neu kodierten Teil in einem kopierten Datenstrom aufnehmen</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+326" />
        <source>its pictures are interlaced</source>
        <translation>seine Bilder sind im Zeilensprungverfahren (interlaced)</translation>
    </message>
    <message>
        <location line="-323" />
        <source>the %1 encoder cannot code its pixel format (%2)</source>
        <translation>der Encoder %1 kann sein Pixelformat (%2) nicht kodieren</translation>
    </message>
    <message>
        <location line="+5" />
        <source>its frame rate is not known</source>
        <translation>seine Bildrate ist unbekannt</translation>
    </message>
    <message>
        <location line="+76" />
        <location line="+110" />
        <location line="+172" />
        <location line="+15" />
        <location line="+23" />
        <location line="+54" />
        <location line="+14" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-377" />
        <source>No decoder for the copied video.</source>
        <translation>Kein Decoder für das kopierte Video.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Could not open the decoder of the copied video: %1</source>
        <translation>Der Decoder des kopierten Videos konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No encoder for the cut of the copied video.</source>
        <translation>Kein Encoder für den Schnitt des kopierten Videos.</translation>
    </message>
    <message>
        <location line="+44" />
        <source>the %1 encoder does not take the source's settings (%2)</source>
        <translation>der Encoder %1 nimmt die Einstellungen der Quelle (%2) nicht an</translation>
    </message>
    <message>
        <location line="+140" />
        <location line="+10" />
        <source>Could not decode the copied video at its cut: %1</source>
        <translation>Das kopierte Video konnte an seinem Schnitt nicht dekodiert werden: %1</translation>
    </message>
    <message>
        <location line="+65" />
        <location line="+15" />
        <location line="+27" />
        <source>Could not code the cut of the copied video: %1</source>
        <translation>Der Schnitt des kopierten Videos konnte nicht kodiert werden: %1</translation>
    </message>
</context>
<context>
    <name>MediaStreamCopy</name>
    <message>
        <location filename="../src/outside/engine/mediastreamcopy.cpp" line="+70" />
        <source>it is deinterlaced</source>
        <translation>es wird deinterlaced</translation>
    </message>
    <message>
        <location line="+3" />
        <source>its colours are changed</source>
        <translation>seine Farben werden geändert</translation>
    </message>
    <message>
        <location line="+5" />
        <source>it is cropped</source>
        <translation>es wird zugeschnitten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it has a watermark</source>
        <translation>es erhält ein Wasserzeichen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>it is made 3D</source>
        <translation>es wird in 3D umgewandelt</translation>
    </message>
    <message>
        <location line="+4" />
        <source>subtitles are burned into it</source>
        <translation>es erhält eingebrannte Untertitel</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the output's size is %1x%2</source>
        <translation>die Größe der Ausgabe ist %1x%2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>the output's frame rate is %1</source>
        <translation>die Bildrate der Ausgabe ist %1</translation>
    </message>
    <message>
        <location line="+12" />
        <source>the output's aspect is %1:%2</source>
        <translation>das Seitenverhältnis der Ausgabe ist %1:%2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>its volume is changed</source>
        <translation>seine Lautstärke wird geändert</translation>
    </message>
    <message>
        <location line="+8" />
        <source>the output's codec is %1</source>
        <translation>der Codec der Ausgabe ist %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the output has %1 channels</source>
        <translation>die Ausgabe hat %1 Kanäle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the output's sample rate is %1 Hz</source>
        <translation>die Abtastrate der Ausgabe ist %1 Hz</translation>
    </message>
    <message>
        <location line="+4" />
        <source>the source's bit rate is not known</source>
        <translation>die Bitrate der Quelle ist unbekannt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the output's bit rate (%1 kbit/s) is lower</source>
        <translation>die Bitrate der Ausgabe (%1 kbit/s) ist niedriger</translation>
    </message>
</context>
<context>
    <name>MediaSubtitleBurn</name>
    <message>
        <location filename="../src/outside/engine/mediasubtitleburn.cpp" line="+77" />
        <source>The subtitle file to burn into "%1" is not there any more; no subtitles are burned in.</source>
        <translation>Die Untertiteldatei, die in „%1“ eingebrannt werden soll, ist nicht mehr vorhanden; es werden keine Untertitel eingebrannt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The subtitles of "%1" are burned into the picture.</source>
        <translation>Die Untertitel von „%1“ werden ins Bild eingebrannt.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>"%1" has no subtitle stream %2; no subtitles are burned in.</source>
        <translation>„%1“ hat keinen Untertitel-Datenstrom %2; es werden keine Untertitel eingebrannt.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Subtitle stream %1 (%2) marks nothing as forced; no subtitles are burned in.</source>
        <translation>Untertitel-Datenstrom %1 (%2) kennzeichnet nichts als erzwungen; es werden keine Untertitel eingebrannt.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Subtitle stream %1 (%2) cannot be burned in.</source>
        <translation>Untertitel-Datenstrom %1 (%2) kann nicht eingebrannt werden.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The forced subtitles of stream %1 (%2) are burned into the picture.</source>
        <translation>Die erzwungenen Untertitel des Datenstroms %1 (%2) werden ins Bild eingebrannt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Subtitle stream %1 (%2) is burned into the picture.</source>
        <translation>Untertitel-Datenstrom %1 (%2) wird ins Bild eingebrannt.</translation>
    </message>
</context>
<context>
    <name>MediaSubtitlePictures</name>
    <message>
        <location filename="../src/outside/engine/mediasubtitlepictures.cpp" line="+76" />
        <source>No decoder for the subtitle stream %1 (%2).</source>
        <translation>Kein Decoder für den Untertitel-Datenstrom %1 (%2).</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The subtitle stream %1 cannot be decoded: %2</source>
        <translation>Der Untertitel-Datenstrom %1 kann nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The subtitle stream %1 cannot be read.</source>
        <translation>Der Untertitel-Datenstrom %1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>MediaTaskRunner</name>
    <message>
        <location filename="../src/outside/engine/mediataskrunner.cpp" line="+104" />
        <source>Measuring the loudness of the sound (EBU R128).</source>
        <translation>Die Lautheit des Tons wird gemessen (EBU R128).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The sound is silent; its loudness is left as it is.</source>
        <translation>Der Ton ist stumm; seine Lautheit bleibt, wie sie ist.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Measured %1 LUFS integrated, %2 LU range, %3 dBTP true peak; normalising to %4 LUFS.</source>
        <translation>Gemessen: %1 LUFS integriert, %2 LU Lautheitsbereich, %3 dBTP True Peak; Normalisierung auf %4 LUFS.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The output has no video; its size follows from the sound's bit rate.</source>
        <translation>Die Ausgabe hat kein Video; ihre Größe ergibt sich aus der Bitrate des Tons.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No folder for the passes' statistics can be made; the output is made to size in one pass.</source>
        <translation>Für die Statistik der Durchgänge kann kein Ordner angelegt werden; die Ausgabe wird in einem Durchgang auf die Zielgröße hin erstellt.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>First pass, for an output of %1 bytes.</source>
        <translation>Erster Durchgang, für eine Ausgabe von %1 Byte.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Second pass, video at %1 kbit/s.</source>
        <translation>Zweiter Durchgang, Video mit %1 kbit/s.</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+6" />
        <source>The output is %1 bytes; %2 were asked for.</source>
        <translation>Die Ausgabe hat %1 Byte; verlangt waren %2.</translation>
    </message>
    <message>
        <location line="-4" />
        <source>Second pass again, video at %1 kbit/s.</source>
        <translation>Zweiter Durchgang noch einmal, Video mit %1 kbit/s.</translation>
    </message>
</context>
<context>
    <name>MediaTrackCoder</name>
    <message>
        <location filename="../src/outside/engine/mediatrackcoder.cpp" line="+96" />
        <source>No decoder for the %1 track.</source>
        <translation>Kein Decoder für die %1-Spur.</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+31" />
        <location line="+153" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <location line="-175" />
        <source>Could not open the %1 decoder: %2</source>
        <translation>Der Decoder %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Could not open the encoder %1: %2</source>
        <translation>Der Encoder %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+52" />
        <location line="+49" />
        <source>The audio filters failed: %1</source>
        <translation>Die Audiofilter sind fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+8" />
        <location line="+45" />
        <source>The %1 encoder failed: %2</source>
        <translation>Der Encoder %1 ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>MediaWaveformMaker</name>
    <message>
        <location filename="../src/outside/engine/mediawaveformmaker.cpp" line="+44" />
        <source>"%1" has no sound.</source>
        <translation>„%1“ hat keinen Ton.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>Mv3DPage</name>
    <message>
        <location filename="../src/editing/mv3dpage.cpp" line="+77" />
        <source>Red/cyan anaglyph, monochrome</source>
        <translation>Rot/Cyan-Anaglyphe, einfarbig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red/cyan anaglyph, half color</source>
        <translation>Rot/Cyan-Anaglyphe, halbe Farbe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red/cyan anaglyph, full color</source>
        <translation>Rot/Cyan-Anaglyphe, volle Farbe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Red/cyan anaglyph, high quality Dubois</source>
        <translation>Rot/Cyan-Anaglyphe, hohe Qualität (Dubois)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Green/magenta anaglyph, monochrome</source>
        <translation>Grün/Magenta-Anaglyphe, einfarbig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Green/magenta anaglyph, half color</source>
        <translation>Grün/Magenta-Anaglyphe, halbe Farbe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Green/magenta anaglyph, full color</source>
        <translation>Grün/Magenta-Anaglyphe, volle Farbe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Amber/blue anaglyph, monochrome</source>
        <translation>Bernstein/Blau-Anaglyphe, einfarbig</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Amber/blue anaglyph, half color</source>
        <translation>Bernstein/Blau-Anaglyphe, halbe Farbe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Amber/blue anaglyph, full color</source>
        <translation>Bernstein/Blau-Anaglyphe, volle Farbe</translation>
    </message>
</context>
<context>
    <name>MvAddDVDProcessingDlg</name>
    <message>
        <location filename="../src/forms/mvadddvdprocessingdlg.ui" line="+14" />
        <source>Load DVD</source>
        <translation>DVD laden</translation>
    </message>
    <message>
        <location line="+69" />
        <source>&lt;span style=" font-weight:600;"&gt;Tips&lt;/span&gt;: Please ensure the smoothness of your network and wait patiently. To reduce CPU usage this software will calculate through cloud technology. Loading time varies roughly from 30 seconds to 5 minutes according to the complexity of the calculation.</source>
        <translation>&lt;span style=" font-weight:600;"&gt;Tipp&lt;/span&gt;: Bitte sorgen Sie für eine stabile Netzwerkverbindung und warten Sie geduldig. Um die CPU-Last zu senken, rechnet diese Software über Cloud-Technik. Die Ladezeit liegt je nach Aufwand der Berechnung etwa zwischen 30 Sekunden und 5 Minuten.</translation>
    </message>
    <message>
        <location line="+64" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MvAddFileProcessingDlg</name>
    <message>
        <location filename="../src/forms/mvaddfileprocessingdlg.ui" line="+14" />
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <location line="+128" />
        <source>Scanning. Please wait a moment.</source>
        <translation>Wird gelesen. Bitte einen Moment warten.</translation>
    </message>
    <message>
        <location line="+55" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/loading/mvaddfileprocessingdlg.cpp" line="+123" />
        <source>Processing:%1</source>
        <translation>In Arbeit: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Result:%1</source>
        <translation>Ergebnis: %1</translation>
    </message>
</context>
<context>
    <name>MvAddFileResultDlg</name>
    <message>
        <location filename="../src/forms/mvaddfileresultdlg.ui" line="+20" />
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Failed to add the following file(s):</source>
        <translation>Diese Datei(en) konnten nicht hinzugefügt werden:</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+23" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/loading/mvaddfileresultdlg.cpp" line="+58" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+25" />
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>MvBluRayController</name>
    <message>
        <location filename="../host/mvbluraycontroller.cpp" line="+133" />
        <source>Load Blu-ray Image</source>
        <translation>Blu-ray-Abbild laden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Disc images (*.iso *.img);;All files (*)</source>
        <translation>Disc-Abbilder (*.iso *.img);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Load Blu-ray</source>
        <translation>Blu-ray laden</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Load Blu-ray...</source>
        <translation>Blu-ray laden …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load a Blu-ray folder or a mounted Blu-ray disc</source>
        <translation>Einen Blu-ray-Ordner oder eine eingehängte Blu-ray laden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load Blu-ray Image...</source>
        <translation>Blu-ray-Abbild laden …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One Row per Playlist</source>
        <translation>Eine Zeile je Wiedergabeliste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One Row per Stream File</source>
        <translation>Eine Zeile je Datenstromdatei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Blu-ray Mode</source>
        <translation>Blu-ray-Modus</translation>
    </message>
</context>
<context>
    <name>MvCliBatch</name>
    <message>
        <location filename="../cli/mvclibatch.cpp" line="+73" />
        <source>There is no profile "%1" (see --list-profiles).</source>
        <translation>Es gibt kein Profil „%1“ (siehe --list-profiles).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The output folder "%1" cannot be made.</source>
        <translation>Der Ausgabeordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>"%1" does not exist.</source>
        <translation>„%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="+99" />
        <source>It cannot be read.</source>
        <translation>Die Eingabe kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+34" />
        <source>The disc has no title %1.</source>
        <translation>Die Disc hat keinen Titel %1.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The sheet's tracks could not be listed.</source>
        <translation>Die Spuren des CUE-Sheets konnten nicht aufgelistet werden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Not a supported file format.</source>
        <translation>Kein unterstütztes Dateiformat.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The task list cannot be read: %1</source>
        <translation>Die Aufgabenliste kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>"%1" cannot be found or read.</source>
        <translation>„%1“ wurde nicht gefunden oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The conversion could not be prepared.</source>
        <translation>Die Umwandlung konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+72" />
        <source>exists already and was left as it is</source>
        <translation>ist bereits vorhanden und bleibt unverändert</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" exists already (--overwrite replaces it, --skip-existing leaves it).</source>
        <translation>„%1“ gibt es bereits (--overwrite ersetzt die Datei, --skip-existing lässt sie, wie sie ist).</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The converter could not be prepared for "%1".</source>
        <translation>Die Umwandlung konnte für „%1“ nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>the conversion failed</source>
        <translation>die Umwandlung ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+21" />
        <source>came out bigger than its source (%1 bytes against %2) and was removed; the source is kept as it is</source>
        <translation>wurde größer als ihre Quelle (%1 Byte gegenüber %2) und wurde entfernt; die Quelle bleibt, wie sie ist</translation>
    </message>
    <message>
        <location line="+23" />
        <source>its modification time could not be set to its source's</source>
        <translation>ihre Änderungszeit konnte nicht auf die ihrer Quelle gesetzt werden</translation>
    </message>
</context>
<context>
    <name>MvCliOptions</name>
    <message>
        <location filename="../cli/mvclioptions.cpp" line="+14" />
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>--title takes a title number from 1, not "%1".</source>
        <translation>--title nimmt eine Titelnummer ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>--jobs takes a count from 1, not "%1".</source>
        <translation>--jobs nimmt eine Anzahl ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>--name-template "%1" cannot be used: %2</source>
        <translation>--name-template „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Unknown option %1 (see --help).</source>
        <translation>Unbekannte Option %1 (siehe --help).</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No profile given: name one with --profile (see --list-profiles).</source>
        <translation>Kein Profil angegeben: Nennen Sie eines mit --profile (siehe --list-profiles).</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No output folder given: name one with --output-dir.</source>
        <translation>Kein Ausgabeordner angegeben: Nennen Sie einen mit --output-dir.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Nothing to convert: name files, folders, discs or --task-list.</source>
        <translation>Nichts umzuwandeln: Nennen Sie Dateien, Ordner, Discs oder --task-list.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>--skip-existing and --overwrite exclude each other.</source>
        <translation>--skip-existing und --overwrite schließen einander aus.</translation>
    </message>
    <message>
        <location line="+17" />
        <source>--shard takes K/N with 1 &lt;= K &lt;= N, not "%1".</source>
        <translation>--shard nimmt K/N mit 1 &lt;= K &lt;= N, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Usage: mvconvert --list-profiles
       mvconvert -p|--profile NAME -o|--output-dir DIR [options] INPUT...

Converts files, folders (walked with their subfolders), CUE sheets, DVD and
Blu-ray folders or images, and saved task lists, without a window.

Options:
  -p, --profile NAME     the profile every input is converted with
  -o, --output-dir DIR   the folder the outputs are written to
  --task-list FILE       converts a task list saved by the window, as it would
  --title N              only title (or playlist) N of each disc
  --shard K/N            only the K-th of N equal shares of the sorted inputs
  -j, --jobs N           N files at once (default: automatic, as the window)
  --skip-existing        leaves outputs that exist already as they are
  --overwrite            replaces outputs that exist already
  --json                 one JSON object per line on standard output
  --name-template TEXT   names the outputs from fields of their sources:
                         {name} (the default), {title}, {track} ({track:02}
                         pads to two digits), {artist}, {album}, {date},
                         {profile}, {width}, {height}; {{ and }} are braces
  --keep-mtime           gives each output its source's modification time
  --keep-smaller-source  removes an output that came out bigger than its
                         source, which is then counted as skipped
  --list-profiles        lists the profile names, and ends
  -h, --help             shows this text
  -v, --version          shows the version

Exit status: 0 when every input converted, 1 when any failed, 2 for bad
arguments.
</source>
        <translation>Aufruf: mvconvert --list-profiles
        mvconvert -p|--profile NAME -o|--output-dir ORDNER [Optionen] EINGABE ...

Wandelt Dateien, Ordner (samt ihren Unterordnern), CUE-Sheets, DVD- und
Blu-ray-Ordner oder -Abbilder und gespeicherte Aufgabenlisten ohne Fenster um.

Optionen:
  -p, --profile NAME       das Profil, mit dem jede Eingabe umgewandelt wird
  -o, --output-dir ORDNER  der Ordner, in den die Ausgaben geschrieben werden
  --task-list DATEI        wandelt eine vom Fenster gespeicherte Aufgabenliste
                           so um, wie das Fenster es täte
  --title N                nur Titel (oder Wiedergabeliste) N jeder Disc
  --shard K/N              nur den K-ten von N gleichen Teilen der sortierten
                           Eingaben
  -j, --jobs N             N Dateien gleichzeitig (Standard: automatisch, wie
                           das Fenster)
  --skip-existing          lässt vorhandene Ausgaben, wie sie sind
  --overwrite              ersetzt vorhandene Ausgaben
  --json                   ein JSON-Objekt pro Zeile auf der Standardausgabe
  --name-template TEXT     benennt die Ausgaben nach Feldern ihrer Quellen:
                           {name} (Standard), {title}, {track} ({track:02}
                           füllt auf zwei Stellen auf), {artist}, {album},
                           {date}, {profile}, {width}, {height}; {{ und }}
                           stehen für geschweifte Klammern
  --keep-mtime             gibt jeder Ausgabe die Änderungszeit ihrer Quelle
  --keep-smaller-source    entfernt eine Ausgabe, die größer als ihre Quelle
                           wurde; sie zählt dann als ausgelassen
  --list-profiles          listet die Profilnamen auf und endet
  -h, --help               zeigt diesen Text
  -v, --version            zeigt die Version

Rückgabewert: 0, wenn jede Eingabe umgewandelt wurde, 1, wenn eine
fehlgeschlagen ist, 2 bei ungültigen Argumenten.
</translation>
    </message>
</context>
<context>
    <name>MvCliReport</name>
    <message>
        <location filename="../cli/mvclireport.cpp" line="+21" />
        <source>[%1/%2] converting "%3" to "%4"</source>
        <translation>[%1/%2] „%3“ wird in „%4“ umgewandelt</translation>
    </message>
    <message>
        <location line="+13" />
        <source>[%1] %2%</source>
        <translation>[%1] %2 %</translation>
    </message>
    <message>
        <location line="+10" />
        <source>done: %1</source>
        <translation>fertig: %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>done: %1 (%2)</source>
        <translation>fertig: %1 (%2)</translation>
    </message>
    <message>
        <location line="+11" />
        <source>skipped: %1 (%2)</source>
        <translation>ausgelassen: %1 (%2)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>failed: %1: %2</source>
        <translation>fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Stopped: %1 converted, %2 failed, %3 skipped.</source>
        <translation>Angehalten: %1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1 converted, %2 failed, %3 skipped.</source>
        <translation>%1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.</translation>
    </message>
</context>
<context>
    <name>MvConversionController</name>
    <message>
        <location filename="../host/mvconversioncontroller.cpp" line="+109" />
        <source>"%1" exists already and was left as it is.</source>
        <translation>„%1“ gibt es schon; die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <location line="+445" />
        <source>The row was removed from the list.</source>
        <translation>Die Zeile wurde aus der Liste entfernt.</translation>
    </message>
    <message>
        <location line="+98" />
        <source>The conversion failed.</source>
        <translation>Die Umwandlung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+147" />
        <source>"%1" came out bigger than its source (%2 bytes against %3) and was removed; the source is kept as it is.</source>
        <translation>„%1“ wurde größer als seine Quelle (%2 Byte gegenüber %3) und wurde entfernt; die Quelle bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>MvConversionLane</name>
    <message>
        <location filename="../host/mvconversionlane.cpp" line="+165" />
        <source>The converter could not be prepared for "%1".</source>
        <translation>Die Umwandlung konnte für „%1“ nicht vorbereitet werden.</translation>
    </message>
    <message>
        <location line="+113" />
        <source>The modification time of "%1" could not be set to its source's.</source>
        <translation>Die Änderungszeit von „%1“ konnte nicht auf die ihrer Quelle gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>MvConversionOptions</name>
    <message>
        <location filename="../host/mvconversionoptions.cpp" line="+233" />
        <source>The log cannot be written to "%1": %2</source>
        <translation>Das Protokoll kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+14" />
        <source>There is no log yet: it is written while files are converted.</source>
        <translation>Es gibt noch kein Protokoll: Es wird beim Umwandeln geschrieben.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Open Log</source>
        <translation>Protokoll öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No program was found to show the log. It is here:</source>
        <translation>Es wurde kein Programm gefunden, das das Protokoll zeigt. Es liegt hier:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Skip existing outputs</source>
        <translation>Vorhandene Ausgaben überspringen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Leave files that are already in the output folder as they are, and do not convert their sources again</source>
        <translation>Dateien, die schon im Ausgabeordner liegen, unverändert lassen und ihre Quellen nicht erneut umwandeln</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Keep the source's modification time</source>
        <translation>Änderungszeit der Quelle übernehmen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Give each finished output the modification time of the file it was converted from</source>
        <translation>Jeder fertigen Ausgabe die Änderungszeit der Datei geben, aus der sie umgewandelt wurde</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keep the source when the output is bigger</source>
        <translation>Quelle behalten, wenn die Ausgabe größer ist</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Remove an output that came out bigger than the file it was converted from, and count it as skipped</source>
        <translation>Eine Ausgabe, die größer als ihre Quelldatei wurde, entfernen und als übersprungen zählen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open log</source>
        <translation>Protokoll öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Files at once</source>
        <translation>Dateien gleichzeitig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>How many files convert at the same time; automatic counts the processor's cores and each file's frame size</source>
        <translation>Wie viele Dateien gleichzeitig umgewandelt werden; automatisch zählt die Prozessorkerne und die Bildgröße jeder Datei</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1" />
        <source>One at a time</source>
        <translation>Eine nach der anderen</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n at once</source>
        <translation><numerusform>%n gleichzeitig</numerusform><numerusform>%n gleichzeitig</numerusform></translation>
    </message>
</context>
<context>
    <name>MvConversionPanel</name>
    <message>
        <location filename="../host/mvconversionpanel.ui" line="+9" />
        <source>Sho&amp;w preview while converting</source>
        <translation>&amp;Vorschau beim Umwandeln zeigen</translation>
    </message>
    <message>
        <location line="+35" />
        <source>No conversion is running.</source>
        <translation>Keine Umwandlung läuft.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Current file:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <location line="+16" />
        <source>All files:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Pa&amp;use</source>
        <translation>Anhal&amp;ten</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Con&amp;tinue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Cance&amp;l</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>File&amp;s</source>
        <translation>Date&amp;ien</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Files of the conversion</source>
        <translation>Dateien der Umwandlung</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Convert Aga&amp;in</source>
        <translation>&amp;Erneut umwandeln</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Conversion log</source>
        <translation>Protokoll der Umwandlung</translation>
    </message>
    <message>
        <location line="-38" />
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>State</source>
        <translation>Stand</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Leave the selected files out and go on with the others</source>
        <translation>Die ausgewählten Dateien auslassen und mit den anderen weitermachen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>S&amp;kip</source>
        <translation>Au&amp;slassen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Convert the selected failed or skipped files again</source>
        <translation>Die ausgewählten fehlgeschlagenen oder ausgelassenen Dateien erneut umwandeln</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Lo&amp;g</source>
        <translation>Protok&amp;oll</translation>
    </message>
    <message>
        <location filename="../host/mvconversionpanel.cpp" line="+120" />
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Converting %1 %</source>
        <translation>Umwandeln %1 %</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 elapsed, estimating the time left</source>
        <translation>%1 vergangen, Restzeit wird geschätzt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 elapsed, %2 left, %3× real time</source>
        <translation>%1 vergangen, noch %2, %3× Echtzeit</translation>
    </message>
    <message numerus="yes">
        <location line="+72" />
        <source>Converting %n file(s).</source>
        <translation><numerusform>%n Datei wird umgewandelt.</numerusform><numerusform>%n Dateien werden umgewandelt.</numerusform></translation>
    </message>
    <message>
        <location line="+135" />
        <source>Converting "%1" (%2 of %3)</source>
        <translation>„%1“ wird umgewandelt (%2 von %3)</translation>
    </message>
    <message>
        <location line="-124" />
        <source>Started: %1</source>
        <translation>Gestartet: %1</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Skipped: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Canceled: %1</source>
        <translation>Abgebrochen: %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Converted: %1</source>
        <translation>Umgewandelt: %1</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Conversion canceled: %1 converted, %2 failed.</source>
        <translation>Umwandlung abgebrochen: %1 umgewandelt, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Conversion finished: %1 converted, %2 failed.</source>
        <translation>Umwandlung beendet: %1 umgewandelt, %2 fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%n skipped.</source>
        <translation><numerusform>%n ausgelassen.</numerusform><numerusform>%n ausgelassen.</numerusform></translation>
    </message>
    <message>
        <location line="+19" />
        <source>Paused: "%1" (%2 of %3)</source>
        <translation>Angehalten: „%1“ (%2 von %3)</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Paused at %1 %</source>
        <translation>Angehalten bei %1 %</translation>
    </message>
    <message numerus="yes">
        <location line="+29" />
        <source>Converting "%1" and %n more (%2 of %3)</source>
        <translation><numerusform>„%1“ und %n weitere werden umgewandelt (%2 von %3)</numerusform><numerusform>„%1“ und %n weitere werden umgewandelt (%2 von %3)</numerusform></translation>
    </message>
    <message>
        <location line="+27" />
        <source>%1 in all</source>
        <translation>%1 insgesamt</translation>
    </message>
</context>
<context>
    <name>MvConvertFileOverwriteDlg</name>
    <message>
        <location filename="../src/forms/mvconvertfileoverwritedlg.ui" line="+14" />
        <source>Confirm File Replace</source>
        <translation>Ersetzen der Datei bestätigen</translation>
    </message>
    <message>
        <location line="+102" />
        <source>Apply to followings</source>
        <translation>Für alle folgenden übernehmen</translation>
    </message>
</context>
<context>
    <name>MvConvertTask</name>
    <message>
        <location filename="../src/model/mvconverttask.cpp" line="+39" />
        <source>"%1" has nothing to convert.</source>
        <translation>„%1“ hat nichts zum Umwandeln.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The conversion of "%1" could not be started.</source>
        <translation>Die Umwandlung von „%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>MvConverterWindow</name>
    <message>
        <location filename="../host/mvconverterwindow.ui" line="+9" />
        <source>Media Converter</source>
        <translation>Media Converter</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Files to convert</source>
        <translation>Dateien zum Umwandeln</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Profile:</source>
        <translation>&amp;Profil:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The profile new files get, and the one Apply to All gives every file</source>
        <translation>Das Profil für neue Dateien, das „Auf alle anwenden“ jeder Datei gibt</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Apply to &amp;All</source>
        <translation>Für a&amp;lle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Give every file in the list this profile</source>
        <translation>Allen Dateien der Liste dieses Profil geben</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Conve&amp;rt</source>
        <translation>U&amp;mwandeln</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+155" />
        <source>Convert the checked files</source>
        <translation>Die markierten Dateien umwandeln</translation>
    </message>
    <message>
        <location line="-145" />
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+16" />
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+116" />
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <location line="-108" />
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+25" />
        <source>&amp;Add Files...</source>
        <translation>Dateien &amp;hinzufügen …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add video and audio files to the list</source>
        <translation>Video- und Audiodateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add &amp;Folder...</source>
        <translation>&amp;Ordner hinzufügen …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Add every media file of a folder and its sub-folders</source>
        <translation>Alle Mediendateien eines Ordners und seiner Unterordner hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <location line="+3" />
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove the selected files from the list</source>
        <translation>Die ausgewählten Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Remove A&amp;ll</source>
        <translation>A&amp;lle entfernen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Remove every file from the list</source>
        <translation>Alle Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mo&amp;ve to Top</source>
        <translation>Ganz nach &amp;oben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move the selected file to the top of the list</source>
        <translation>Die ausgewählte Datei an den Anfang der Liste verschieben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+Home</source>
        <translation>Ctrl+Home</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move &amp;Up</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move the selected file up</source>
        <translation>Die ausgewählte Datei nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move the selected file down</source>
        <translation>Die ausgewählte Datei nach unten verschieben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Move to &amp;Bottom</source>
        <translation>Ganz nach u&amp;nten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Move the selected file to the bottom of the list</source>
        <translation>Die ausgewählte Datei an das Ende der Liste verschieben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+End</source>
        <translation>Ctrl+End</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Check All</source>
        <translation>Alle &amp;markieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mark every file for conversion</source>
        <translation>Alle Dateien zum Umwandeln markieren</translation>
    </message>
    <message>
        <location line="+3" />
        <source>U&amp;ncheck All</source>
        <translation>Alle &amp;abwählen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mark no file for conversion</source>
        <translation>Keine Datei zum Umwandeln markieren</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add &amp;Output</source>
        <translation>Ausgabe h&amp;inzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Convert the selected file into one more output</source>
        <translation>Die ausgewählte Datei in eine weitere Ausgabe umwandeln</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Merge Selected</source>
        <translation>Auswahl &amp;zusammenfügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Join the selected files into one output file</source>
        <translation>Die ausgewählten Dateien zu einer Ausgabedatei zusammenfügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the files as cards</source>
        <translation>Die Dateien als Karten zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>&amp;Report</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the files as a table</source>
        <translation>Die Dateien als Tabelle zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Pause</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Hold the conversion</source>
        <translation>Die Umwandlung anhalten</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ontinue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Go on with the held conversion</source>
        <translation>Die angehaltene Umwandlung fortsetzen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>C&amp;ancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop the conversion</source>
        <translation>Die Umwandlung abbrechen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;Keyboard...</source>
        <translation>&amp;Tastatur …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The keys that play, step and trim in the previews</source>
        <translation>Die Tasten zum Abspielen, Springen und Schneiden in den Vorschauen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <location filename="../host/mvconverterwindow.cpp" line="+391" />
        <source>Only files on this computer can be added.</source>
        <translation>Nur Dateien auf diesem Computer können hinzugefügt werden.</translation>
    </message>
    <message>
        <location line="+25" />
        <location line="+13" />
        <location line="+36" />
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="-48" />
        <source>The folder "%1" does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <location line="-12" />
        <location line="+51" />
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="-144" />
        <source>A file failed to convert</source>
        <translation>Eine Datei konnte nicht umgewandelt werden</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+600" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-507" />
        <location line="+24" />
        <source>These files are in the list already:
%1</source>
        <translation>Diese Dateien sind schon in der Liste:
%1</translation>
    </message>
    <message>
        <location line="+61" />
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Do you want to remove every file from the list?</source>
        <translation>Möchten Sie alle Dateien aus der Liste entfernen?</translation>
    </message>
    <message>
        <location line="+105" />
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Choose a profile first.</source>
        <translation>Wählen Sie zuerst ein Profil.</translation>
    </message>
    <message>
        <location line="+110" />
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Check the files you want to convert first.</source>
        <translation>Markieren Sie zuerst die Dateien, die Sie umwandeln möchten.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The conversion was not started.</source>
        <translation>Die Umwandlung wurde nicht gestartet.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>There is nothing to convert.</source>
        <translation>Es gibt nichts umzuwandeln.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Converting into "%1".</source>
        <translation>Umwandeln nach „%1“.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The list cannot be changed while files are being converted.</source>
        <translation>Die Liste kann nicht geändert werden, während Dateien umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Files are being converted</source>
        <translation>Dateien werden umgewandelt</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+2" />
        <location line="+13" />
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="-12" />
        <location line="+15" />
        <source>Converting...</source>
        <translation>Wird umgewandelt …</translation>
    </message>
    <message>
        <location line="-478" />
        <location line="+513" />
        <location line="+66" />
        <location line="+45" />
        <source>Conversion</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <location line="-132" />
        <source>The conversion was canceled: %1 converted, %2 failed, %3 skipped.</source>
        <translation>Die Umwandlung wurde abgebrochen: %1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The conversion has ended: %1 converted, %2 failed, %3 skipped.</source>
        <translation>Die Umwandlung ist beendet: %1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Conversion canceled</source>
        <translation>Umwandlung abgebrochen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Conversion finished</source>
        <translation>Umwandlung beendet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 converted, %2 failed, %3 skipped.</source>
        <translation>%1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <location line="+71" />
        <location line="+42" />
        <source>and %n more</source>
        <translation><numerusform>und %n weitere</numerusform><numerusform>und %n weitere</numerusform></translation>
    </message>
    <message numerus="yes">
        <location line="-40" />
        <source>The last conversion did not finish: %n files were not converted:</source>
        <translation><numerusform>Die letzte Umwandlung wurde nicht beendet: %n Datei wurde nicht umgewandelt:</numerusform><numerusform>Die letzte Umwandlung wurde nicht beendet: %n Dateien wurden nicht umgewandelt:</numerusform></translation>
    </message>
    <message>
        <location line="+3" />
        <source>Do you want to convert them now?</source>
        <translation>Möchten Sie sie jetzt umwandeln?</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Failed:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Files are being converted. Do you want to stop the conversion and quit?</source>
        <translation>Dateien werden umgewandelt. Möchten Sie die Umwandlung abbrechen und das Programm beenden?</translation>
    </message>
    <message>
        <location line="+77" />
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Add files or drop them on the list.</source>
        <translation>Dateien hinzufügen oder auf die Liste ziehen.</translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>%n item(s) in the list</source>
        <translation><numerusform>%n Eintrag in der Liste</numerusform><numerusform>%n Einträge in der Liste</numerusform></translation>
    </message>
    <message>
        <location line="+195" />
        <source>Not added: %1: %2</source>
        <translation>Nicht hinzugefügt: %1: %2</translation>
    </message>
</context>
<context>
    <name>MvCropPage</name>
    <message>
        <location filename="../src/editing/mvcroppage.cpp" line="+95" />
        <source>Letterbox</source>
        <translation>Letterbox</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pan &amp; Scan</source>
        <translation>Pan &amp; Scan</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Full</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Crop area</source>
        <translation>Zuschnittbereich</translation>
    </message>
    <message>
        <location line="+127" />
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The black borders could not be found. %1</source>
        <translation>Die schwarzen Ränder konnten nicht gefunden werden. %1</translation>
    </message>
</context>
<context>
    <name>MvDVDChapterItemContainer</name>
    <message>
        <location filename="../src/loading/mvdvdchapteritemcontainer.cpp" line="+6" />
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
</context>
<context>
    <name>MvDVDController</name>
    <message>
        <location filename="../host/mvdvdcontroller.cpp" line="+124" />
        <source>Load DVD Image</source>
        <translation>DVD-Abbild laden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DVD images (*.iso *.img);;All files (*)</source>
        <translation>DVD-Abbilder (*.iso *.img);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+13" />
        <source>Load DVD</source>
        <translation>DVD laden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>"%1" holds no DVD: there is no readable VIDEO_TS folder in it.</source>
        <translation>„%1“ enthält keine DVD: Es gibt darin keinen lesbaren Ordner VIDEO_TS.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>No DVD in any drive</source>
        <translation>In keinem Laufwerk liegt eine DVD</translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Load DVD...</source>
        <translation>DVD laden …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load a DVD folder or a mounted DVD</source>
        <translation>Einen DVD-Ordner oder eine eingehängte DVD laden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load DVD Image...</source>
        <translation>DVD-Abbild laden …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DVD Drives</source>
        <translation>DVD-Laufwerke</translation>
    </message>
</context>
<context>
    <name>MvDVDParserModeDlg</name>
    <message>
        <location filename="../src/forms/mvdvdparsermodedlg.ui" line="+20" />
        <source>Select DVD Loading Mode</source>
        <translation>DVD-Lademodus wählen</translation>
    </message>
    <message>
        <location line="+36" />
        <source>Select DVD loading mode:</source>
        <translation>DVD-Lademodus wählen:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>DVD Navigator Mode (Recommended)</source>
        <translation>DVD-Navigator-Modus (empfohlen)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>DVD Parser Mode</source>
        <translation>DVD-Parser-Modus</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Deep Mode</source>
        <translation>Gründlicher Modus</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Fast Mode</source>
        <translation>Schneller Modus</translation>
    </message>
    <message>
        <location line="+12" />
        <source>If it fails to load or decode the DVD, please try the other mode.</source>
        <translation>Wenn die DVD nicht geladen oder dekodiert werden kann, versuchen Sie bitte den anderen Modus.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>MvDiscGuard</name>
    <message>
        <location filename="../src/loading/mvdiscguard.cpp" line="+194" />
        <source>This disc is damaged and cannot be read.</source>
        <translation>Diese Disc ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>The disc reader %1 does not start.</source>
        <translation>Das Disc-Leseprogramm %1 startet nicht.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Reading it stopped answering for %1 seconds.</source>
        <translation>Beim Lesen kam %1 Sekunden lang keine Antwort mehr.</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Reading it ended the disc reader (signal %1).</source>
        <translation>Das Lesen hat das Disc-Leseprogramm beendet (Signal %1).</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Reading it ended the disc reader (exit code %1).</source>
        <translation>Das Lesen hat das Disc-Leseprogramm beendet (Rückgabewert %1).</translation>
    </message>
</context>
<context>
    <name>MvEditController</name>
    <message>
        <location filename="../host/mveditcontroller.cpp" line="+116" />
        <source>&amp;Edit...</source>
        <translation>Bearbei&amp;ten …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit the effects, crop, watermark, 3D and volume of the item</source>
        <translation>Effekte, Zuschnitt, Wasserzeichen, 3D und Lautstärke des Eintrags bearbeiten</translation>
    </message>
</context>
<context>
    <name>MvFileCannotConvertDlg</name>
    <message>
        <location filename="../src/forms/mvfilecannotconvertdlg.ui" line="+20" />
        <source>Conversion</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Could not perform conversion for the following file(s):</source>
        <translation>Diese Datei(en) konnten nicht umgewandelt werden:</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+7" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/preview/mvfilecannotconvertdlg.cpp" line="+53" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+24" />
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>MvFileInputFilter</name>
    <message>
        <location filename="../src/outside/profiles/mvfileinputfilter.cpp" line="+80" />
        <source>Media files (%1)</source>
        <translation>Mediendateien (%1)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>MvKeyboardDialog</name>
    <message>
        <location filename="../host/mvkeyboarddialog.ui" line="+8" />
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="+6" />
        <source>In the preview pane, the trim dialog and both editors, while none of their text or number fields has the focus:</source>
        <translation>In der Vorschau, im Fenster „Schneiden“ und in beiden Bearbeitungsfenstern, solange keines ihrer Text- oder Zahlenfelder den Fokus hat:</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+7" />
        <source>I and O act where there is a trim range: in the trim dialog and on the Quick Edit trim page.</source>
        <translation>I und O wirken dort, wo es einen Schnittbereich gibt: im Fenster „Schneiden“ und auf der Seite „Schnitt“ der Schnellbearbeitung.</translation>
    </message>
</context>
<context>
    <name>MvLanguage</name>
    <message>
        <location filename="../src/session/mvlanguage.cpp" line="+185" />
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+3" />
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
</context>
<context>
    <name>MvLeftoverCleaner</name>
    <message numerus="yes">
        <location filename="../host/mvleftovercleaner.cpp" line="+84" />
        <source>Removed %n unfinished temporary file(s) of an earlier conversion from "%1".</source>
        <translation><numerusform>%n unfertige temporäre Datei einer früheren Umwandlung aus „%1“ entfernt.</numerusform><numerusform>%n unfertige temporäre Dateien einer früheren Umwandlung aus „%1“ entfernt.</numerusform></translation>
    </message>
</context>
<context>
    <name>MvLoadBDThread</name>
    <message>
        <location filename="../src/loading/mvloadbdthread.cpp" line="+120" />
        <source>Succeed.</source>
        <translation>Erfolgreich.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Fail to load Blu-ray.</source>
        <translation>Die Blu-ray konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+85" />
        <location line="+8" />
        <location line="+14" />
        <location line="+139" />
        <source>User canceled.</source>
        <translation>Vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <location line="-131" />
        <source>This Blu-ray disc is encrypted and cannot be read on this computer: the keys to decrypt it are not available.</source>
        <translation>Diese Blu-ray ist verschlüsselt und kann auf diesem Computer nicht gelesen werden: Die Schlüssel zum Entschlüsseln sind nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Can not read Blu-ray Drive correctly, load Blu-ray Failed.
Please check your Blu-ray Drive and make sure your computer can identify it, then load again.</source>
        <translation>Das Blu-ray-Laufwerk kann nicht richtig gelesen werden; das Laden der Blu-ray ist fehlgeschlagen.
Bitte prüfen Sie das Blu-ray-Laufwerk, stellen Sie sicher, dass der Computer es erkennt, und laden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Failed to load Blu-ray.</source>
        <translation>Die Blu-ray konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>No valid playlist found.</source>
        <translation>Keine gültige Wiedergabeliste gefunden.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Loading playlist %1    ( Finished: %2 / Total: %3 )</source>
        <translation>Wiedergabeliste %1 wird geladen    ( Fertig: %2 / Gesamt: %3 )</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Failed to load Blu-ray playlist. It may be a new Blu-ray version.</source>
        <translation>Die Blu-ray-Wiedergabeliste konnte nicht geladen werden. Vielleicht ist es eine neue Blu-ray-Version.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Invalid folder.</source>
        <translation>Ungültiger Ordner.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No valid file found.</source>
        <translation>Keine gültige Datei gefunden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Loading file %1    ( Finished: %2 / Total: %3 )</source>
        <translation>Datei %1 wird geladen    ( Fertig: %2 / Gesamt: %3 )</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Failed to load the Blu-ray file. It may be a new Blu-ray version.</source>
        <translation>Die Blu-ray-Datei konnte nicht geladen werden. Vielleicht ist es eine neue Blu-ray-Version.</translation>
    </message>
</context>
<context>
    <name>MvLoadDVDThread</name>
    <message>
        <location filename="../src/loading/mvloaddvdthread.cpp" line="+195" />
        <source>Succeed.</source>
        <translation>Erfolgreich.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fail to load DVD.</source>
        <translation>Die DVD konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Analyzing DVD ...

Analyzing DVD menu entry...   ( Current: %1 / Total: %2 )</source>
        <translation>DVD wird untersucht …

DVD-Menüeintrag wird untersucht …   ( Aktuell: %1 / Gesamt: %2 )</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Checking DVD...</source>
        <translation>DVD wird geprüft …</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Authorizing DVD...</source>
        <translation>DVD wird autorisiert …</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Loading DVD...</source>
        <translation>DVD wird geladen …</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Failed to load DVD.</source>
        <translation>Die DVD konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Loading %1    ( Finished: %2 / Total: %3 )

Loading title %4    ( Finished: %5 / Total: %6 )</source>
        <translation>%1 wird geladen    ( Fertig: %2 / Gesamt: %3 )

Titel %4 wird geladen    ( Fertig: %5 / Gesamt: %6 )</translation>
    </message>
    <message>
        <location line="+131" />
        <source>No valid title found.</source>
        <translation>Kein gültiger Titel gefunden.</translation>
    </message>
    <message>
        <location line="+4" />
        <location filename="../src/loading/mvvideomodeldvd.cpp" line="+32" />
        <source>Can not read DVD Drive correctly, load DVD Failed.
Please check your DVD Drive and make sure your computer can identify it, then load again.</source>
        <translation>Das DVD-Laufwerk kann nicht richtig gelesen werden; das Laden der DVD ist fehlgeschlagen.
Bitte prüfen Sie das DVD-Laufwerk, stellen Sie sicher, dass der Computer es erkennt, und laden Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>MvLoadFilesThread</name>
    <message>
        <location filename="../src/loading/mvloadfilesthread.cpp" line="+232" />
        <location line="+6" />
        <source>Unsupported file formats.</source>
        <translation>Nicht unterstütztes Dateiformat.</translation>
    </message>
    <message>
        <location line="-10" />
        <location line="+35" />
        <source>File doesn't exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Failed to load file.</source>
        <translation>Die Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>No video and audio found.</source>
        <translation>Weder Video noch Ton gefunden.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No audio found.</source>
        <translation>Kein Ton gefunden.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Video width or height is less than 16.</source>
        <translation>Breite oder Höhe des Videos ist kleiner als 16.</translation>
    </message>
    <message>
        <location line="+124" />
        <source>The file name is not valid text; rename the file to add it.</source>
        <translation>Der Dateiname ist kein gültiger Text; benennen Sie die Datei um, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <location filename="../src/loading/mvloadfilesthreadcue.cpp" line="+145" />
        <source>No cue item added.</source>
        <translation>Kein Eintrag aus dem CUE-Sheet hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>MvLocationDialog</name>
    <message>
        <location filename="../src/forms/mvlocationdialog.ui" line="+20" />
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy the location, to paste it into a file manager or a terminal</source>
        <translation>Den Ort kopieren, um ihn in eine Dateiverwaltung oder ein Terminal einzufügen</translation>
    </message>
</context>
<context>
    <name>MvMediaInputItem</name>
    <message>
        <location filename="../src/model/mvmediainputitem.cpp" line="+87" />
        <source>Chapter_%1_%2</source>
        <translation>Kapitel_%1_%2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Title_%1</source>
        <translation>Titel_%1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Playlist_%1</source>
        <translation>Wiedergabeliste_%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>m2ts_%1</source>
        <translation>m2ts_%1</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+141" />
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Your current audio output is 5.1 channels or higher, conversion can't be performed.</source>
        <translation>Die aktuelle Audioausgabe hat 5.1 oder mehr Kanäle; die Umwandlung kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location line="+135" />
        <source>File doesn't exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Load file failed.</source>
        <translation>Die Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>File duration is less than 1 second.</source>
        <translation>Die Datei dauert weniger als 1 Sekunde.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No video and audio track found.</source>
        <translation>Weder Video- noch Audiospur gefunden.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No audio track found.</source>
        <translation>Keine Audiospur gefunden.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Video width or height is less than 16.</source>
        <translation>Breite oder Höhe des Videos ist kleiner als 16.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>The profile copies the streams, but the video is re-encoded for the 3D setting.</source>
        <translation>Das Profil kopiert die Datenströme, aber das Video wird für die 3D-Einstellung neu kodiert.</translation>
    </message>
    <message>
        <location line="+86" />
        <source>"%1" doesn't have a video stream or audio stream, so it can't be converted with PSP/PS3 mp4 profiles.</source>
        <translation>„%1“ hat keinen Video- oder Audiodatenstrom und kann daher nicht mit PSP/PS3-MP4-Profilen umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" doesn't have a video stream or audio stream, so it cann't be converted with PSP/PS3 mp4 profiles.</source>
        <translation>„%1“ hat keinen Video- oder Audiodatenstrom und kann daher nicht mit PSP/PS3-MP4-Profilen umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>For "%1", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you cannot specify 1 Channel with the profile output audio. Please click Settings and make sure the Channel is not 1 Channel.</source>
        <translation>Für „%1“: Der aktuelle Audiodatenstrom hat den Codec wmapro_dmo und 5.1 Kanäle; für den Ton der Ausgabe kann das Profil nicht 1 Kanal angeben. Klicken Sie bitte auf Einstellungen und stellen Sie sicher, dass nicht 1 Kanal eingestellt ist.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>For "%1", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you cannot specify 1 Channel with the profile output audio.Please click "Settings" button and make sure the "Channels" option is not 1 Channel.</source>
        <translation>Für „%1“: Der aktuelle Audiodatenstrom hat den Codec wmapro_dmo und 5.1 Kanäle; für den Ton der Ausgabe kann das Profil nicht 1 Kanal angeben. Klicken Sie bitte auf die Schaltfläche „Einstellungen“ und stellen Sie sicher, dass die Option „Kanäle“ nicht auf 1 Kanal steht.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The file "%1" doesn't have video stream, DV Profile needs video stream exsiting, so it can't be converted.</source>
        <translation>Die Datei „%1“ hat keinen Videodatenstrom; ein DV-Profil braucht einen Videodatenstrom, daher kann sie nicht umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>"%1" doesn't have a audio stream, so it can't be converted with a audio output profile.</source>
        <translation>„%1“ hat keinen Audiodatenstrom und kann daher nicht mit einem Audioprofil umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>"%1" doesn't have a audio stream, so it cann't be converted with a audio output profile.</source>
        <translation>„%1“ hat keinen Audiodatenstrom und kann daher nicht mit einem Audioprofil umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>For "%1". make sure your selected audio track input has the same channels when using 5.1 channels or higher audio output.</source>
        <translation>Für „%1“: Stellen Sie sicher, dass die gewählte Audiospur der Eingabe dieselbe Kanalzahl hat, wenn der Ton mit 5.1 oder mehr Kanälen ausgegeben wird.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For "%1". Make sure your selected audio track input has the same channels when using 5.1 channels or higher audio output.</source>
        <translation>Für „%1“: Stellen Sie sicher, dass die gewählte Audiospur der Eingabe dieselbe Kanalzahl hat, wenn der Ton mit 5.1 oder mehr Kanälen ausgegeben wird.</translation>
    </message>
</context>
<context>
    <name>MvMediaItem</name>
    <message>
        <location filename="../src/model/mvmediaitem.cpp" line="+309" />
        <source>Output profile is empty.</source>
        <translation>Das Ausgabeprofil fehlt.</translation>
    </message>
</context>
<context>
    <name>MvMediaOutputItem</name>
    <message>
        <location filename="../src/model/mvmediaoutputitem.cpp" line="+184" />
        <location line="+26" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="-25" />
        <source>There are items without profile specified. Please specify profile(s) for them.</source>
        <translation>Es gibt Einträge ohne Profil. Bitte geben Sie ihnen ein Profil.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>The output path "%1" is too long.</source>
        <translation>Der Ausgabepfad „%1“ ist zu lang.</translation>
    </message>
    <message>
        <location line="+247" />
        <source>File "%1" exists, Would you like to replace it?</source>
        <translation>Die Datei „%1“ gibt es schon. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>MvMediaOutputItemContainer</name>
    <message>
        <location filename="../src/model/mvmediaoutputitemcontainer.cpp" line="+10" />
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
</context>
<context>
    <name>MvMergedItem</name>
    <message>
        <location filename="../src/model/mvmergeditem.cpp" line="+259" />
        <source>Output profile is empty.</source>
        <translation>Das Ausgabeprofil fehlt.</translation>
    </message>
</context>
<context>
    <name>MvOutputFolderBar</name>
    <message>
        <location filename="../host/mvoutputfolderbar.ui" line="+15" />
        <source>&amp;Output folder:</source>
        <translation>Aus&amp;gabe:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The folder the converted files are written to</source>
        <translation>Der Ordner, in den die umgewandelten Dateien geschrieben werden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Browse...</source>
        <translation>&amp;Wählen …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the output folder</source>
        <translation>Den Ausgabeordner wählen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Ope&amp;n</source>
        <translation>Öffne&amp;n</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the output folder in the file manager</source>
        <translation>Den Ausgabeordner in der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Name outputs b&amp;y:</source>
        <translation>Namensvo&amp;rlage:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>How the outputs written to this folder are named: {name} (the source's name), {title}, {track} ({track:02} with two digits), {artist}, {album}, {date}, {profile}, {width}, {height}; {{ and }} are braces</source>
        <translation>Wie die Ausgaben in diesem Ordner benannt werden: {name} (der Name der Quelle), {title}, {track} ({track:02} mit zwei Stellen), {artist}, {album}, {date}, {profile}, {width}, {height}; {{ und }} stehen für geschweifte Klammern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>{name}</source>
        <translation>{name}</translation>
    </message>
    <message>
        <location filename="../host/mvoutputfolderbar.cpp" line="+67" />
        <location line="+129" />
        <location line="+5" />
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <location line="-131" />
        <source>Choose a folder for the converted files.</source>
        <translation>Wählen Sie einen Ordner für die umgewandelten Dateien.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>"%1" is a file, not a folder. Choose a folder for the converted files.</source>
        <translation>„%1“ ist eine Datei, kein Ordner. Wählen Sie einen Ordner für die umgewandelten Dateien.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The folder "%1" does not exist. Do you want to create it?</source>
        <translation>Den Ordner „%1“ gibt es nicht. Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The folder "%1" could not be created.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The folder "%1" cannot be written to. Choose another folder.</source>
        <translation>In den Ordner „%1“ kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <location line="+49" />
        <source>Select a row to see the name of its output.</source>
        <translation>Wählen Sie eine Zeile, um den Namen ihrer Ausgabe zu sehen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Selected row: %1</source>
        <translation>Ausgewählte Zeile: %1</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Choose Output Folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The folder "%1" does not exist yet. It is created when you convert.</source>
        <translation>Den Ordner „%1“ gibt es noch nicht. Er wird beim Umwandeln angelegt.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>No program was found to show the folder. It is here:</source>
        <translation>Es wurde kein Programm gefunden, das den Ordner zeigt. Er liegt hier:</translation>
    </message>
</context>
<context>
    <name>MvOutputNameTemplate</name>
    <message>
        <location filename="../src/model/mvoutputnametemplate.cpp" line="+102" />
        <source>A "}" closes no field (write "}}" for the brace itself).</source>
        <translation>Ein „}“ schließt kein Feld (schreiben Sie „}}“ für die Klammer selbst).</translation>
    </message>
    <message>
        <location line="+13" />
        <source>A "{" is not closed (write "{{" for the brace itself).</source>
        <translation>Ein „{“ wird nicht geschlossen (schreiben Sie „{{“ für die Klammer selbst).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>There is no field "{%1}"; the fields are %2.</source>
        <translation>Es gibt kein Feld „{%1}“; die Felder sind %2.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Only {track}, {width} and {height} take a width, not "{%1}".</source>
        <translation>Nur {track}, {width} und {height} nehmen eine Breite an, nicht „{%1}“.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>"{%1}" needs a width from 1 to %2 after the colon, as in {track:02}.</source>
        <translation>„{%1}“ braucht nach dem Doppelpunkt eine Breite von 1 bis %2, wie in {track:02}.</translation>
    </message>
</context>
<context>
    <name>MvOutputSizeController</name>
    <message>
        <location filename="../host/mvoutputsizecontroller.cpp" line="+100" />
        <source>Qualit&amp;y and Size...</source>
        <translation>&amp;Qualität und Größe …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose the output's quality, bit rate or file size and its loudness, with an estimate</source>
        <translation>Qualität, Bitrate oder Dateigröße der Ausgabe und ihre Lautheit wählen, mit einer Schätzung</translation>
    </message>
</context>
<context>
    <name>MvOutputSizeDialog</name>
    <message>
        <location filename="../host/mvoutputsizedialog.ui" line="+8" />
        <source>Quality and Size</source>
        <translation>Qualität und Größe</translation>
    </message>
    <message>
        <location line="+6" />
        <source>&amp;Make the output by:</source>
        <translation>Ausgabe &amp;erstellen nach:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The profile's values</source>
        <translation>Werte des Profils</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Quality (constant)</source>
        <translation>Qualität (konstant)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Average bit rate</source>
        <translation>Mittlere Bitrate</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+5" />
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The encoder's constant-quality value (CRF): lower is better and bigger</source>
        <translation>Der Wert des Encoders für konstante Qualität (CRF): niedriger ist besser und größer</translation>
    </message>
    <message>
        <location line="+7" />
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <location line="+6" />
        <source> kbit/s</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <location line="+7" />
        <source>File &amp;size:</source>
        <translation>Datei&amp;größe:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The whole file's size; x264 and x265 reach it in two passes</source>
        <translation>Die Größe der ganzen Datei; x264 und x265 erreichen sie in zwei Durchgängen</translation>
    </message>
    <message>
        <location line="+1" />
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <location line="+8" />
        <source>&amp;Normalise loudness to:</source>
        <translation>Lautheit &amp;normalisieren auf:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>EBU R128: the sound is measured first, then brought to this integrated loudness</source>
        <translation>EBU R128: Der Ton wird zuerst gemessen und dann auf diese integrierte Lautheit gebracht</translation>
    </message>
    <message>
        <location line="+5" />
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <location line="+12" />
        <source>&amp;Estimate</source>
        <translation>&amp;Schätzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Encode a few short samples with these settings: projected size, time and quality</source>
        <translation>Einige kurze Proben mit diesen Einstellungen kodieren: voraussichtliche Größe, Dauer und Qualität</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Sample picture</source>
        <translation>Probebild</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../host/mvoutputsizedialog.cpp" line="+139" />
        <source>Show the s&amp;ource</source>
        <translation>Q&amp;uelle zeigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Flip between the source's picture and the encoded one</source>
        <translation>Zwischen dem Bild der Quelle und dem kodierten Bild wechseln</translation>
    </message>
    <message>
        <location filename="../host/mvoutputsizedialog.cpp" line="-106" />
        <source>An output of several sources cannot be estimated</source>
        <translation>Eine Ausgabe aus mehreren Quellen kann nicht geschätzt werden</translation>
    </message>
    <message>
        <location line="+60" />
        <source>Encoding samples...</source>
        <translation>Proben werden kodiert …</translation>
    </message>
    <message>
        <location line="+29" />
        <source>No estimate: %1</source>
        <translation>Keine Schätzung: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>About %1 MB, converted in about %2 s; quality (SSIM) %3. From %n sample(s) of the source.</source>
        <translation><numerusform>Etwa %1 MB, umgewandelt in etwa %2 s; Qualität (SSIM) %3. Aus %n Probe der Quelle.</numerusform><numerusform>Etwa %1 MB, umgewandelt in etwa %2 s; Qualität (SSIM) %3. Aus %n Proben der Quelle.</numerusform></translation>
    </message>
    <message>
        <location line="+13" />
        <source>Show the enco&amp;ded sample</source>
        <translation>Ko&amp;dierte Probe zeigen</translation>
    </message>
</context>
<context>
    <name>MvPreviewController</name>
    <message>
        <location filename="../host/mvpreviewcontroller.cpp" line="+237" />
        <source>&amp;Play Preview</source>
        <translation>Vorschau &amp;abspielen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P&amp;ause Preview</source>
        <translation>Vorschau an&amp;halten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Stop Preview</source>
        <translation>Vorschau &amp;beenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;Full Screen Preview</source>
        <translation>Vorschau im &amp;Vollbild</translation>
    </message>
</context>
<context>
    <name>MvProfileItem</name>
    <message>
        <location filename="../src/outside/profiles/mvprofileitem.cpp" line="+159" />
        <source>The profile has no name.</source>
        <translation>Das Profil hat keinen Namen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file extension "%1" is not valid.</source>
        <translation>Die Dateiendung „%1“ ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The format name "%1" is not valid.</source>
        <translation>Der Formatname „%1“ ist ungültig.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>An audio-only profile cannot have a video codec.</source>
        <translation>Ein reines Audioprofil kann keinen Video-Codec haben.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>An audio-only profile needs an audio codec.</source>
        <translation>Ein reines Audioprofil braucht einen Audio-Codec.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The video codec "%1" is not valid.</source>
        <translation>Der Video-Codec „%1“ ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No encoder can make the video codec "%1".</source>
        <translation>Kein Encoder kann den Video-Codec „%1“ erzeugen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The audio codec "%1" is not valid.</source>
        <translation>Der Audio-Codec „%1“ ist ungültig.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The frame size %1x%2 is not valid.</source>
        <translation>Die Bildgröße %1x%2 ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The frame rate %1 is not valid.</source>
        <translation>Die Bildrate %1 ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The video bit rate %1 kbit/s is not valid.</source>
        <translation>Die Videobitrate %1 kbit/s ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The display aspect %1:%2 is not valid.</source>
        <translation>Das Seitenverhältnis %1:%2 ist ungültig.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The audio bit rate %1 kbit/s is not valid.</source>
        <translation>Die Audiobitrate %1 kbit/s ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The channel count %1 is not valid.</source>
        <translation>Die Kanalzahl %1 ist ungültig.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The sample rate %1 Hz is not valid.</source>
        <translation>Die Abtastrate %1 Hz ist ungültig.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The 3D settings are not valid.</source>
        <translation>Die 3D-Einstellungen sind ungültig.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The extra options are too long.</source>
        <translation>Die zusätzlichen Optionen sind zu lang.</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>The extra options must be pairs of "-name value".</source>
        <translation>Die zusätzlichen Optionen müssen Paare der Form „-Name Wert“ sein.</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+14" />
        <source>%1 kbit/s</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message numerus="yes">
        <location line="-12" />
        <source>%n channel(s)</source>
        <translation><numerusform>%n Kanal</numerusform><numerusform>%n Kanäle</numerusform></translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no audio</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Audio: %1</source>
        <translation>Audio: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <location line="+0" />
        <source>source size</source>
        <translation>Größe der Quelle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Video: %1; audio: %2</source>
        <translation>Video: %1; Audio: %2</translation>
    </message>
</context>
<context>
    <name>MvProfileModel</name>
    <message>
        <location filename="../src/outside/profiles/mvprofilemodel.cpp" line="+18" />
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+56" />
        <source>The profile file "%1" cannot be opened: %2.</source>
        <translation>Die Profildatei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 The built-in profiles are used instead.</source>
        <translation>%1 Stattdessen werden die eingebauten Profile verwendet.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Some profiles in "%1" were left out:
%2</source>
        <translation>Einige Profile in „%1“ wurden weggelassen:
%2</translation>
    </message>
    <message>
        <location line="+93" />
        <source>Profile "%1": too many profiles.</source>
        <translation>Profil „%1“: zu viele Profile.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Your profiles in "%1" could not all be read; a copy of the file was kept beside it:
%2</source>
        <translation>Ihre Profile in „%1“ konnten nicht alle gelesen werden; eine Kopie der Datei wurde daneben aufbewahrt:
%2</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Your profiles could not be saved to "%1": %2</source>
        <translation>Ihre Profile konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+132" />
        <source>The profile cannot be added: %1</source>
        <translation>Das Profil kann nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The profile cannot be added: there are too many profiles.</source>
        <translation>Das Profil kann nicht hinzugefügt werden: Es gibt zu viele Profile.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Only your own profiles can be deleted.</source>
        <translation>Nur eigene Profile können gelöscht werden.</translation>
    </message>
    <message>
        <location filename="../build/translations/mvprofiletexts.cpp" line="+5" />
        <source>General Video</source>
        <translation>Allgemeines Video</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MP4 Video (H.264 + AAC)</source>
        <translation>MP4-Video (H.264 + AAC)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MKV Video (H.264 + AAC)</source>
        <translation>MKV-Video (H.264 + AAC)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keep original (copy streams) (MP4)</source>
        <translation>Original behalten (Datenströme kopieren) (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keep original (copy streams) (MKV)</source>
        <translation>Original behalten (Datenströme kopieren) (MKV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>WebM Video (VP9 + Opus)</source>
        <translation>WebM-Video (VP9 + Opus)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MP4 Video (HEVC + AAC)</source>
        <translation>MP4-Video (HEVC + AAC)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MKV Video (HEVC + AAC)</source>
        <translation>MKV-Video (HEVC + AAC)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MKV Video (HEVC 10-bit HDR + AAC)</source>
        <translation>MKV-Video (HEVC 10 Bit HDR + AAC)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MKV Video (AV1 + Opus)</source>
        <translation>MKV-Video (AV1 + Opus)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>WebM Video (AV1 + Opus)</source>
        <translation>WebM-Video (AV1 + Opus)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>AVI Video (MPEG-4 + MP3)</source>
        <translation>AVI-Video (MPEG-4 + MP3)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MP3 Audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>M4A Audio (AAC)</source>
        <translation>M4A-Audio (AAC)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>FLAC Audio (Lossless)</source>
        <translation>FLAC-Audio (verlustfrei)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>WAV Audio (PCM)</source>
        <translation>WAV-Audio (PCM)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Ogg Vorbis Audio</source>
        <translation>Ogg-Vorbis-Audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone 720p (MP4)</source>
        <translation>Smartphone 720p (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tablet 1080p (MP4)</source>
        <translation>Tablet 1080p (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Web Video 480p (MP4)</source>
        <translation>Webvideo 480p (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Phone 720p HEVC (MP4)</source>
        <translation>Smartphone 720p HEVC (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tablet 1080p HEVC (MP4)</source>
        <translation>Tablet 1080p HEVC (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PSP / PS3</source>
        <translation>PSP / PS3</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PSP Video (MP4)</source>
        <translation>PSP-Video (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PSP AVC Video (MP4)</source>
        <translation>PSP-AVC-Video (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PS3 Video (MP4)</source>
        <translation>PS3-Video (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3D Video</source>
        <translation>3D-Video</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3D Side by Side (MP4)</source>
        <translation>3D nebeneinander (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3D Side by Side, Half Width (MP4)</source>
        <translation>3D nebeneinander, halbe Breite (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3D Top and Bottom, Half Height (MP4)</source>
        <translation>3D übereinander, halbe Höhe (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>3D Anaglyph Red-Cyan (MP4)</source>
        <translation>3D-Anaglyphe Rot/Cyan (MP4)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DV PAL (720x576, 25 fps)</source>
        <translation>DV PAL (720x576, 25 fps)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DV NTSC (720x480, 29.97 fps)</source>
        <translation>DV NTSC (720x480, 29,97 fps)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Final Cut Pro</source>
        <translation>Final Cut Pro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ProRes 422 (MOV)</source>
        <translation>ProRes 422 (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ProRes 422 HQ (MOV)</source>
        <translation>ProRes 422 HQ (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ProRes 422 LT (MOV)</source>
        <translation>ProRes 422 LT (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>ProRes 422 Proxy (MOV)</source>
        <translation>ProRes 422 Proxy (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DV PAL (MOV)</source>
        <translation>DV PAL (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HDV 1080i (MOV)</source>
        <translation>HDV 1080i (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>XDCAM HD422 1080i (MOV)</source>
        <translation>XDCAM HD422 1080i (MOV)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IMX 50 (MOV)</source>
        <translation>IMX 50 (MOV)</translation>
    </message>
</context>
<context>
    <name>MvProfileSetFile</name>
    <message>
        <location filename="../src/outside/profiles/mvprofilesetfile.cpp" line="+26" />
        <source>"%1" must be a whole number.</source>
        <translation>„%1“ muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>"%1" must be a text.</source>
        <translation>„%1“ muss ein Text sein.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>"%1" must be true or false.</source>
        <translation>„%1“ muss true oder false sein.</translation>
    </message>
    <message>
        <location line="+55" />
        <source>Profile %1: %2</source>
        <translation>Profil %1: %2</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Profile "%1": %2</source>
        <translation>Profil „%1“: %2</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The profile file is not valid JSON (%1 at offset %2).</source>
        <translation>Die Profildatei ist kein gültiges JSON (%1 bei Position %2).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The profile file does not hold a profile list.</source>
        <translation>Die Profildatei enthält keine Profilliste.</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The profile file has no "groups" list.</source>
        <translation>Die Profildatei hat keine Liste „groups“.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>A group without a name or without usable profiles was left out.</source>
        <translation>Eine Gruppe ohne Namen oder ohne verwendbare Profile wurde weggelassen.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>The profile file holds no usable profile.</source>
        <translation>Die Profildatei enthält kein verwendbares Profil.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>The profile file has no "profiles" list.</source>
        <translation>Die Profildatei hat keine Liste „profiles“.</translation>
    </message>
</context>
<context>
    <name>MvPropertiesController</name>
    <message>
        <location filename="../host/mvpropertiescontroller.cpp" line="+67" />
        <source>&amp;Properties...</source>
        <translation>Ei&amp;genschaften …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Show the media properties of the current item</source>
        <translation>Die Medieneigenschaften des aktuellen Eintrags zeigen</translation>
    </message>
</context>
<context>
    <name>MvQuickEditController</name>
    <message>
        <location filename="../host/mvquickeditcontroller.cpp" line="+88" />
        <source>Quick Edit</source>
        <translation>Schnellbearbeitung</translation>
    </message>
    <message>
        <location line="+84" />
        <source>&amp;Quick Edit...</source>
        <translation>Sc&amp;hnellbearbeitung …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit the effects, trim, crop and watermark of the item in one panel</source>
        <translation>Effekte, Schnitt, Zuschnitt und Wasserzeichen des Eintrags in einem Feld bearbeiten</translation>
    </message>
</context>
<context>
    <name>MvSubtitleController</name>
    <message>
        <location filename="../host/mvsubtitlecontroller.cpp" line="+95" />
        <source>No item with subtitles is selected</source>
        <translation>Kein Eintrag mit Untertiteln ausgewählt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Keep the subtitle tracks</source>
        <translation>Die Untertitelspuren behalten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <location line="+9" />
        <source>track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>track %1 (%2)</source>
        <translation>Spur %1 (%2)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Burn in %1</source>
        <translation>%1 einbrennen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Burn in the forced subtitles of %1</source>
        <translation>Die erzwungenen Untertitel von %1 einbrennen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Burn in "%1"</source>
        <translation>„%1“ einbrennen</translation>
    </message>
    <message>
        <location line="+19" />
        <source>&amp;Subtitles</source>
        <translation>Unte&amp;rtitel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Keep, leave out or burn in the subtitles of the current item</source>
        <translation>Die Untertitel des aktuellen Eintrags behalten, weglassen oder einbrennen</translation>
    </message>
</context>
<context>
    <name>MvSystemPower</name>
    <message>
        <location filename="../host/mvsystempower.cpp" line="+76" />
        <source>The system refused: %1</source>
        <translation>Das System hat abgelehnt: %1</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The computer cannot be suspended from here: no login manager answers on the system bus.</source>
        <translation>Der Computer kann von hier aus nicht in den Ruhezustand versetzt werden: Kein Anmeldedienst antwortet auf dem Systembus.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The computer cannot be powered off from here: no login manager answers on the system bus.</source>
        <translation>Der Computer kann von hier aus nicht ausgeschaltet werden: Kein Anmeldedienst antwortet auf dem Systembus.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>This computer cannot be suspended.</source>
        <translation>Dieser Computer kann nicht in den Ruhezustand versetzt werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This computer cannot be powered off from here.</source>
        <translation>Dieser Computer kann von hier aus nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system does not allow you to suspend the computer.</source>
        <translation>Das System erlaubt Ihnen nicht, den Computer in den Ruhezustand zu versetzen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system does not allow you to power off the computer.</source>
        <translation>Das System erlaubt Ihnen nicht, den Computer auszuschalten.</translation>
    </message>
</context>
<context>
    <name>MvTaskListSaver</name>
    <message>
        <location filename="../src/session/mvtasklistsaver.cpp" line="+243" />
        <source>The damaged task list "%1" is left as it is; the list is not saved.</source>
        <translation>Die beschädigte Aufgabenliste „%1“ bleibt, wie sie ist; die Liste wird nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+9" />
        <location line="+13" />
        <source>The task list cannot be saved to "%1": %2</source>
        <translation>Die Aufgabenliste kann nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+299" />
        <location line="+10" />
        <location line="+21" />
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <location line="-29" />
        <source>The saved task list "%1" cannot be read (%2). The list starts empty.</source>
        <translation>Die gespeicherte Aufgabenliste „%1“ kann nicht gelesen werden (%2). Die Liste beginnt leer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The saved task list cannot be read (%1). It was kept as "%2" and the list starts empty.</source>
        <translation>Die gespeicherte Aufgabenliste kann nicht gelesen werden (%1). Sie wurde als „%2“ aufbewahrt, und die Liste beginnt leer.</translation>
    </message>
    <message>
        <location line="+64" />
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>not a task list</source>
        <translation>keine Aufgabenliste</translation>
    </message>
    <message>
        <location line="+3" />
        <source>no version</source>
        <translation>keine Version</translation>
    </message>
    <message>
        <location line="+2" />
        <source>written by a newer version (%1)</source>
        <translation>von einer neueren Version geschrieben (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>no list of rows</source>
        <translation>keine Liste von Zeilen</translation>
    </message>
    <message>
        <location line="+42" />
        <source>a row of an unknown kind ("%1")</source>
        <translation>eine Zeile unbekannter Art („%1“)</translation>
    </message>
    <message>
        <location line="-27" />
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="-83" />
        <source>Some rows of the saved task list "%1" cannot be read and were left out:
%2

The file is left as it is.</source>
        <translation>Einige Zeilen der gespeicherten Aufgabenliste „%1“ können nicht gelesen werden und wurden weggelassen:
%2

Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Some rows of the saved task list cannot be read and were left out:
%1

The list as it was is kept as "%2".</source>
        <translation>Einige Zeilen der gespeicherten Aufgabenliste können nicht gelesen werden und wurden weggelassen:
%1

Die Liste, wie sie war, wird als „%2“ aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <location line="+11" />
        <source>... and %n more file(s)</source>
        <translation><numerusform>… und %n weitere Datei</numerusform><numerusform>… und %n weitere Dateien</numerusform></translation>
    </message>
    <message>
        <location line="+5" />
        <source>These files, discs or sheets of the saved task list cannot be found or read, and their rows were left out:
%1

Do you want to keep these rows for the next start, when they may be back?</source>
        <translation>Diese Dateien, Discs oder CUE-Sheets der gespeicherten Aufgabenliste wurden nicht gefunden oder können nicht gelesen werden, und ihre Zeilen wurden weggelassen:
%1

Möchten Sie diese Zeilen für den nächsten Start behalten, falls sie dann wieder da sind?</translation>
    </message>
    <message>
        <location line="+59" />
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <location line="+64" />
        <source>a CUE sheet without a path</source>
        <translation>ein CUE-Sheet ohne Pfad</translation>
    </message>
    <message>
        <location line="+0" />
        <source>a disc without a path</source>
        <translation>eine Disc ohne Pfad</translation>
    </message>
    <message>
        <location line="+8" />
        <source>"%1" without any row</source>
        <translation>„%1“ ohne eine einzige Zeile</translation>
    </message>
    <message>
        <location line="+22" />
        <source>none of its saved tracks is in it any more</source>
        <translation>keine seiner gespeicherten Spuren ist noch darin</translation>
    </message>
    <message>
        <location line="+35" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+15" />
        <source>entry %1 of "%2" names no source or has no outputs</source>
        <translation>Eintrag %1 von „%2“ nennt keine Quelle oder hat keine Ausgaben</translation>
    </message>
    <message>
        <location line="+71" />
        <source>no source or outputs</source>
        <translation>keine Quelle oder Ausgaben</translation>
    </message>
    <message>
        <location line="+24" />
        <source>a merged item without parts or outputs</source>
        <translation>ein zusammengefügter Eintrag ohne Teile oder Ausgaben</translation>
    </message>
    <message>
        <location line="+13" />
        <source>a merged part without a source</source>
        <translation>ein zusammengefügter Teil ohne Quelle</translation>
    </message>
    <message>
        <location line="+36" />
        <source>a trim item without a source or segments</source>
        <translation>ein geschnittener Eintrag ohne Quelle oder Abschnitte</translation>
    </message>
    <message>
        <location line="+22" />
        <source>the trim item cannot be made again</source>
        <translation>der geschnittene Eintrag kann nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location line="+15" />
        <source>a trim segment without start or length</source>
        <translation>ein Schnittabschnitt ohne Anfang oder Länge</translation>
    </message>
    <message>
        <location line="+6" />
        <source>a trim segment cannot be cut again (%1 s from %2 s)</source>
        <translation>ein Schnittabschnitt kann nicht erneut geschnitten werden (%1 s ab %2 s)</translation>
    </message>
</context>
<context>
    <name>MvTransportKeys</name>
    <message>
        <location filename="../src/editing/mvtransportkeys.cpp" line="+107" />
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play or pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play backwards; again: faster</source>
        <translation>Rückwärts abspielen; erneut: schneller</translation>
    </message>
    <message>
        <location line="+1" />
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play forwards; again: faster</source>
        <translation>Vorwärts abspielen; erneut: schneller</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left / Right</source>
        <translation>Links / Rechts</translation>
    </message>
    <message>
        <location line="+0" />
        <source>One frame back / forward</source>
        <translation>Ein Bild zurück / vor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shift+Left / Shift+Right</source>
        <translation>Shift+Links / Shift+Rechts</translation>
    </message>
    <message>
        <location line="+0" />
        <source>One second back / forward</source>
        <translation>Eine Sekunde zurück / vor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home / End</source>
        <translation>Pos1 / Ende</translation>
    </message>
    <message>
        <location line="+0" />
        <source>To the start / end</source>
        <translation>Zum Anfang / Ende</translation>
    </message>
    <message>
        <location line="+1" />
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set the trim start at the picture shown</source>
        <translation>Den Schnittanfang auf das gezeigte Bild setzen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Set the trim end at the picture shown</source>
        <translation>Das Schnittende auf das gezeigte Bild setzen</translation>
    </message>
</context>
<context>
    <name>MvTrimController</name>
    <message>
        <location filename="../host/mvtrimcontroller.cpp" line="+73" />
        <source>Trim</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This item cannot be trimmed: it has no media to cut.</source>
        <translation>Dieser Eintrag kann nicht geschnitten werden: Er hat keine Medien zum Schneiden.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The segments could not be set up; the list is unchanged.</source>
        <translation>Die Abschnitte konnten nicht angelegt werden; die Liste ist unverändert.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The trimmed item could not be put into the list.</source>
        <translation>Der geschnittene Eintrag konnte nicht in die Liste aufgenommen werden.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>&amp;Trim...</source>
        <translation>&amp;Schneiden …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cut the current item into segments</source>
        <translation>Den aktuellen Eintrag in Abschnitte schneiden</translation>
    </message>
</context>
<context>
    <name>MvTrimEditDialog</name>
    <message>
        <location filename="../src/forms/mvtrimeditdialog.ui" line="+14" />
        <location filename="../src/editing/mvtrimeditdialog.cpp" line="+1114" />
        <source>Clip</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <location line="+105" />
        <location line="+14" />
        <location line="+81" />
        <location line="+7" />
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location line="-62" />
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Step frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play section</source>
        <translation>Abschnitt abspielen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Set start point</source>
        <translation>Anfangspunkt setzen</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Set end point</source>
        <translation>Endpunkt setzen</translation>
    </message>
    <message>
        <location line="+20" />
        <location line="+120" />
        <source>New clip</source>
        <translation>Neuer Abschnitt</translation>
    </message>
    <message>
        <location line="-113" />
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Enable sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <location line="+66" />
        <source>0 Segment(s) / Total Duration 00:00:00</source>
        <translation>0 Abschnitt(e) / Gesamtdauer 00:00:00</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+37" />
        <source>Merge into one file</source>
        <translation>Zu einer Datei zusammenfügen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Set Start, Set End and the dragged handles land on the source's key frames, where a copy without re-encoding can cut</source>
        <translation>Anfang, Ende und die gezogenen Griffe landen auf den Schlüsselbildern der Quelle, an denen eine Kopie ohne Neukodierung schneiden kann</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Snap to key frame</source>
        <translation>An Schlüsselbildern ausrichten</translation>
    </message>
    <message>
        <location filename="../src/editing/mvtrimeditdialog.cpp" line="-463" />
        <location line="+1" />
        <location line="+6" />
        <location line="+1" />
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 Segment(s) / Total Duration %2</source>
        <translation>%1 Abschnitt(e) / Gesamtdauer %2</translation>
    </message>
    <message>
        <location line="+450" />
        <source>You have changed some settings, do you want to save?</source>
        <translation>Sie haben Einstellungen geändert. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>MvTrimItem</name>
    <message>
        <location filename="../src/editing/mvtrimitem.cpp" line="+250" />
        <source>Output profile is empty.</source>
        <translation>Das Ausgabeprofil fehlt.</translation>
    </message>
    <message>
        <location line="+203" />
        <source>%1-Segment %2</source>
        <translation>%1-Abschnitt %2</translation>
    </message>
</context>
<context>
    <name>MvTrimPieceListView</name>
    <message>
        <location filename="../src/editing/mvtrimpiecelistview.cpp" line="+82" />
        <location line="+6" />
        <source>Segment %1</source>
        <translation>Abschnitt %1</translation>
    </message>
</context>
<context>
    <name>MvTrimPieceWidget</name>
    <message>
        <location filename="../src/forms/mvtrimpiecewidget.ui" line="+41" />
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <location line="+40" />
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Start:</source>
        <translation>Anfang:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+33" />
        <location line="+33" />
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location line="-40" />
        <source>End:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
</context>
<context>
    <name>MvVideoControlBar</name>
    <message>
        <location filename="../src/forms/mvvideocontrolbar.ui" line="+6" />
        <source>Frame</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+1" />
        <source>Restore to embedded preview window.</source>
        <translation>Zurück in das eingebettete Vorschaufenster.</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Step frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+1" />
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Enable sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+1" />
        <source>Open snapshot folder</source>
        <translation>Standbildordner</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Snapshot</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Save snapshot as thumbnail.</source>
        <translation>Standbild als Vorschaubild speichern.</translation>
    </message>
</context>
<context>
    <name>MvVideoConverter</name>
    <message>
        <location filename="../src/preview/mvvideoconverter.cpp" line="+154" />
        <source>There is no item to convert.</source>
        <translation>Es gibt keinen Eintrag zum Umwandeln.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The converter could not be prepared for "%1".</source>
        <translation>Die Umwandlung konnte für „%1“ nicht vorbereitet werden.</translation>
    </message>
</context>
<context>
    <name>MvVideoEditDialog</name>
    <message>
        <location filename="../src/forms/mvvideoeditdialog.ui" line="+14" />
        <location filename="../src/editing/mvvideoeditdialog.cpp" line="+180" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+189" />
        <source>Restore All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/editing/mvvideoeditdialog.cpp" line="+1" />
        <source>You have changed some settings, do you want to save?</source>
        <translation>Sie haben Einstellungen geändert. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>MvVideoEditor</name>
    <message>
        <location filename="../src/forms/mvvideoeditor.ui" line="+83" />
        <source>Original Preview</source>
        <translation>Vorschau des Originals</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Output Preview</source>
        <translation>Vorschau der Ausgabe</translation>
    </message>
    <message>
        <location line="+165" />
        <location line="+14" />
        <location line="+89" />
        <location line="+7" />
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location line="-62" />
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Step frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play section</source>
        <translation>Abschnitt abspielen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Set start point</source>
        <translation>Anfangspunkt setzen</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Set end point</source>
        <translation>Endpunkt setzen</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Enable sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Deinterlacing</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Apply to all</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Trim</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Start Time:</source>
        <translation>Anfangszeit:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>End Time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Select Length:</source>
        <translation>Gewählte Länge:</translation>
    </message>
    <message>
        <location line="+28" />
        <location filename="../src/editing/mvvideoeditor.cpp" line="+296" />
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Keep Aspect Ratio:</source>
        <translation>Seitenverhältnis beibehalten:</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+160" />
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <location line="-137" />
        <location line="+160" />
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <location line="-137" />
        <location line="+194" />
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location line="-171" />
        <location line="+194" />
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="-171" />
        <source>Zoom Mode:</source>
        <translation>Zoom-Modus:</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Finds the black borders around the picture and sets the crop area inside them</source>
        <translation>Findet die schwarzen Ränder um das Bild und legt den Zuschnittbereich innerhalb davon fest</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <location line="+21" />
        <location filename="../src/editing/mvvideoeditor.cpp" line="+2" />
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Enable watermark</source>
        <translation>Wasserzeichen einschalten</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select watermark text font</source>
        <translation>Schriftart des Wasserzeichentexts wählen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>C</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select watermark text color</source>
        <translation>Farbe des Wasserzeichentexts wählen</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select watermark picture</source>
        <translation>Wasserzeichenbild wählen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <location filename="../src/editing/mvvideoeditor.cpp" line="+330" />
        <location line="+1" />
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MvVideoEditorEx</name>
    <message>
        <location filename="../src/forms/mvvideoeditorex.ui" line="+59" />
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Crop</source>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+85" />
        <source>Enable 3D Settings</source>
        <translation>3D-Einstellungen einschalten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Anaglyph</source>
        <translation>Anaglyphe</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Split Screen</source>
        <translation>Geteilter Bildschirm</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Side by Side(Half-Width)</source>
        <translation>Nebeneinander (halbe Breite)</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Side by Side(Full)</source>
        <translation>Nebeneinander (volle Breite)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Top and Bottom(Half-Height)</source>
        <translation>Übereinander (halbe Höhe)</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Top and Bottom(Full)</source>
        <translation>Übereinander (volle Höhe)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Depth:</source>
        <translation>Tiefe:</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Switch Left Right</source>
        <translation>Links und rechts tauschen</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Crop Area Size:</source>
        <translation>Größe des Zuschnittbereichs:</translation>
    </message>
    <message>
        <location line="+35" />
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+38" />
        <source>Keep Aspect Ratio:</source>
        <translation>Seitenverhältnis beibehalten:</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Position of Crop Area:</source>
        <translation>Position des Zuschnittbereichs:</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Left Margin:</source>
        <translation>Linker Rand:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Top Margin:</source>
        <translation>Oberer Rand:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Finds the black borders around the picture and sets the crop area inside them</source>
        <translation>Findet die schwarzen Ränder um das Bild und legt den Zuschnittbereich innerhalb davon fest</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <location line="+51" />
        <source>Zoom Mode:</source>
        <translation>Zoom-Modus:</translation>
    </message>
    <message>
        <location line="+69" />
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Deinterlacing</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <location line="+42" />
        <source>Enable watermark</source>
        <translation>Wasserzeichen einschalten</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select watermark text font</source>
        <translation>Schriftart des Wasserzeichentexts wählen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>C</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select watermark text color</source>
        <translation>Farbe des Wasserzeichentexts wählen</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select watermark picture</source>
        <translation>Wasserzeichenbild wählen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Watermark Area:</source>
        <translation>Wasserzeichenbereich:</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <location line="+92" />
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <location line="+38" />
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+47" />
        <location filename="../src/editing/mvvideoeditorex.cpp" line="+505" />
        <location line="+48" />
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <location line="-37" />
        <location line="+57" />
        <location filename="../src/editing/mvvideoeditorex.cpp" line="-47" />
        <location line="+49" />
        <source>Aspect Ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <location line="-47" />
        <location line="+57" />
        <location filename="../src/editing/mvvideoeditorex.cpp" line="-36" />
        <location line="+78" />
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <location line="-37" />
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Left/Right Eye Size: 1920*1080</source>
        <translation>Größe linkes/rechtes Auge: 1920*1080</translation>
    </message>
    <message>
        <location line="+76" />
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location line="+26" />
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <location line="+88" />
        <source>Original Preview</source>
        <translation>Vorschau des Originals</translation>
    </message>
    <message>
        <location line="+65" />
        <source>Output Preview</source>
        <translation>Vorschau der Ausgabe</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Step frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Enable sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <location filename="../src/editing/mvvideoeditorex.cpp" line="-366" />
        <source>This item cannot be edited.</source>
        <translation>Dieser Eintrag kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The source file "%1" cannot be found. It may have been moved, renamed or deleted, so the item cannot be edited.</source>
        <translation>Die Quelldatei „%1“ wurde nicht gefunden. Sie wurde vielleicht verschoben, umbenannt oder gelöscht, daher kann der Eintrag nicht bearbeitet werden.</translation>
    </message>
    <message>
        <location line="+37" />
        <source>There is no item to edit.</source>
        <translation>Es gibt keinen Eintrag zum Bearbeiten.</translation>
    </message>
    <message>
        <location line="+276" />
        <source>Left/Right Eye Size:</source>
        <translation>Größe linkes/rechtes Auge:</translation>
    </message>
    <message>
        <location line="+185" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Are you sure you want to apply the settings to all items?</source>
        <translation>Möchten Sie die Einstellungen wirklich auf alle Einträge anwenden?</translation>
    </message>
</context>
<context>
    <name>MvVideoItemPropertyDlg</name>
    <message>
        <location filename="../src/forms/mvvideoitempropertydlg.ui" line="+14" />
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+113" />
        <source>Video Information</source>
        <translation>Videoinformationen</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+136" />
        <source>Encoder:</source>
        <translation>Encoder:</translation>
    </message>
    <message>
        <location line="-206" />
        <location line="+14" />
        <location line="+14" />
        <location line="+55" />
        <location line="+14" />
        <location line="+14" />
        <location line="+14" />
        <location line="+14" />
        <location line="+14" />
        <location line="+66" />
        <location line="+14" />
        <location line="+14" />
        <location line="+14" />
        <location filename="../src/info/mvvideoitempropertydlg.cpp" line="+389" />
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location line="-292" />
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>File Size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Overall Bitrate:</source>
        <translation>Gesamtbitrate:</translation>
    </message>
    <message>
        <location line="+69" />
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Aspect Ratio:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Video Bitrate:</source>
        <translation>Videobitrate:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Dynamic Range:</source>
        <translation>Dynamikumfang:</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Audio Information</source>
        <translation>Audioinformationen</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Audio Bitrate:</source>
        <translation>Audiobitrate:</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Streams</source>
        <translation>Datenströme</translation>
    </message>
    <message>
        <location line="+37" />
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Flags</source>
        <translation>Merkmale</translation>
    </message>
    <message>
        <location line="+60" />
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+10" />
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/info/mvvideoitempropertydlg.cpp" line="-21" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+17" />
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <location line="-14" />
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+2" />
        <source>forced</source>
        <translation>erzwungen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>cover picture</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <location line="+33" />
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Byte)</translation>
    </message>
    <message>
        <location line="+50" />
        <source>SDR</source>
        <translation>SDR</translation>
    </message>
    <message>
        <location line="+6" />
        <source>mastering display %1 cd/m²</source>
        <translation>Mastering-Display %1 cd/m²</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MaxCLL %1 cd/m²</source>
        <translation>MaxCLL %1 cd/m²</translation>
    </message>
    <message>
        <location line="+40" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>MvVideoModel</name>
    <message>
        <location filename="../src/editing/mvtrimitem.cpp" line="-141" />
        <location filename="../src/model/mvvideomodelediting.cpp" line="+454" />
        <location line="+3" />
        <source>Clip-%1</source>
        <translation>Schnitt-%1</translation>
    </message>
    <message>
        <location filename="../src/loading/mvvideomodelbluray.cpp" line="+82" />
        <location filename="../src/loading/mvvideomodeldvd.cpp" line="+31" />
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>To load another Blu-ray item, the loaded one will be removed. Are you sure to continue?</source>
        <translation>Um eine andere Blu-ray zu laden, wird die geladene entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Loading Blu-ray...</source>
        <translation>Blu-ray wird geladen …</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Analyzing Blu-ray...</source>
        <translation>Blu-ray wird untersucht …</translation>
    </message>
    <message>
        <location line="+62" />
        <source>There is no Blu-ray at "%1".</source>
        <translation>Unter „%1“ gibt es keine Blu-ray.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Another Blu-ray is in the list already.</source>
        <translation>Eine andere Blu-ray ist bereits in der Liste.</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Can not read Blu-ray Drive correctly, load Blu-ray Failed.
Please check your Blu-ray Drive and make sure your computer can identify it, then load again.</source>
        <translation>Das Blu-ray-Laufwerk kann nicht richtig gelesen werden; das Laden der Blu-ray ist fehlgeschlagen.
Bitte prüfen Sie das Blu-ray-Laufwerk, stellen Sie sicher, dass der Computer es erkennt, und laden Sie dann erneut.</translation>
    </message>
    <message>
        <location line="-87" />
        <location line="+4" />
        <location line="+177" />
        <location line="+28" />
        <location line="+21" />
        <source>Load Blu-ray</source>
        <translation>Blu-ray laden</translation>
    </message>
    <message>
        <location line="-225" />
        <source>Unable to connect network, load Blu-ray Failed.
Please check your network connection and try to load again.</source>
        <translation>Keine Verbindung zum Netzwerk; das Laden der Blu-ray ist fehlgeschlagen.
Bitte prüfen Sie die Netzwerkverbindung und laden Sie erneut.</translation>
    </message>
    <message>
        <location line="+177" />
        <source>There is a new version, please update the software.
Download the latest version now?</source>
        <translation>Es gibt eine neue Version; bitte aktualisieren Sie die Software.
Die neueste Version jetzt herunterladen?</translation>
    </message>
    <message>
        <location line="-132" />
        <location line="+159" />
        <location line="+18" />
        <source>Failed to load Blu-ray.</source>
        <translation>Die Blu-ray konnte nicht geladen werden.</translation>
    </message>
    <message>
        <location filename="../src/loading/mvvideomodeldvd.cpp" line="+1" />
        <source>To load another DVD, the loaded one will be removed. Are you sure to continue?</source>
        <translation>Um eine andere DVD zu laden, wird die geladene entfernt. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Load DVD Failed</source>
        <translation>Laden der DVD fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>There is no readable DVD at "%1".</source>
        <translation>Unter „%1“ gibt es keine lesbare DVD.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Another DVD is in the list already.</source>
        <translation>Eine andere DVD ist bereits in der Liste.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>None of the saved titles is on the disc any more.</source>
        <translation>Keiner der gespeicherten Titel ist noch auf der Disc.</translation>
    </message>
    <message>
        <location filename="../src/loading/mvvideomodelloading.cpp" line="+102" />
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+122" />
        <location line="+228" />
        <source>Processing</source>
        <translation>In Arbeit</translation>
    </message>
    <message>
        <location line="-205" />
        <location line="+19" />
        <location line="+203" />
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <location line="-222" />
        <location line="+211" />
        <location line="+7" />
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-177" />
        <source>File doesn't exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+56" />
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+112" />
        <source>Not supported file formats.</source>
        <translation>Nicht unterstütztes Dateiformat.</translation>
    </message>
    <message>
        <location filename="../src/model/mvvideomodelconversion.cpp" line="+99" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Failed to set profile for the following file(s):</source>
        <translation>Für diese Datei(en) konnte das Profil nicht gesetzt werden:</translation>
    </message>
    <message>
        <location line="+128" />
        <source>The selected profile in the group of Final Cut Pro requires FCP 6(or above version) installed, otherwise the converted files will have audio only without image. If you have installed FCP X and still appear this message, you need to install the ProAppsQTCodecs.dmg. Please download from:%1&lt;br /&gt;Are you sure to continue converting?</source>
        <translation>Das gewählte Profil der Gruppe Final Cut Pro setzt ein installiertes FCP 6 (oder neuer) voraus, sonst haben die umgewandelten Dateien nur Ton und kein Bild. Wenn FCP X installiert ist und diese Meldung trotzdem erscheint, müssen Sie ProAppsQTCodecs.dmg installieren. Bitte herunterladen von:%1&lt;br /&gt;Möchten Sie die Umwandlung wirklich fortsetzen?</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+35" />
        <source>Conversion</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The output folder "%1" cannot be used.</source>
        <translation>Der Ausgabeordner „%1“ kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location filename="../src/model/mvvideomodelediting.cpp" line="-12" />
        <source>Merge</source>
        <translation>Zusammengefügt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Merge(%1)</source>
        <translation>Zusammengefügt(%1)</translation>
    </message>
</context>
<context>
    <name>MvVideoPlayer</name>
    <message>
        <location filename="../src/forms/mvvideoplayer.ui" line="+14" />
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+72" />
        <location line="+11" />
        <source>00:00:00</source>
        <translation>00:00:00</translation>
    </message>
    <message>
        <location line="-6" />
        <source>Preview position</source>
        <translation>Position der Vorschau</translation>
    </message>
    <message>
        <location line="+30" />
        <location line="+1" />
        <source>Play</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Step frame</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Snapshot</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Open snapshot folder</source>
        <translation>Standbildordner</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Save snapshot as thumbnail</source>
        <translation>Standbild als Vorschaubild speichern</translation>
    </message>
    <message>
        <location line="+20" />
        <location line="+1" />
        <source>Mute </source>
        <translation>Stumm </translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>Enable sound</source>
        <translation>Ton einschalten</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Preview volume</source>
        <translation>Lautstärke der Vorschau</translation>
    </message>
    <message>
        <location line="+4" />
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <location filename="../src/preview/mvvideoplayer.cpp" line="+511" />
        <source>Snapshot Folder</source>
        <translation>Standbildordner</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No program was found to show the folder. It is here:</source>
        <translation>Es wurde kein Programm gefunden, das den Ordner zeigt. Er liegt hier:</translation>
    </message>
</context>
<context>
    <name>MvVideo_ColumnName_String</name>
    <message>
        <location filename="../src/model/mvvideomodelitem.cpp" line="+13" />
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Original Length</source>
        <translation>Ursprüngliche Länge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Output Name</source>
        <translation>Ausgabename</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Estimated Size</source>
        <translation>Geschätzte Größe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>MvVideo_ColumnToolTip_String</name>
    <message>
        <location line="+28" />
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Original Length</source>
        <translation>Ursprüngliche Länge</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Output Name</source>
        <translation>Ausgabename</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Estimated Size</source>
        <translation>Geschätzte Größe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Path</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>MvWatermarkPage</name>
    <message>
        <location filename="../src/editing/mvwatermarkpage.cpp" line="+248" />
        <location line="+112" />
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location line="-111" />
        <source>The watermark text could not be written to the picture file "%1". The text watermark is not applied.</source>
        <translation>Der Wasserzeichentext konnte nicht in die Bilddatei „%1“ geschrieben werden. Das Text-Wasserzeichen wird nicht angewendet.</translation>
    </message>
    <message>
        <location line="+94" />
        <source>All Supported Images</source>
        <translation>Alle unterstützten Bilder</translation>
    </message>
    <message>
        <location line="+2" />
        <source>JPEG Images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>PNG Images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>BMP Images</source>
        <translation>BMP-Bilder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>GIF Images</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>TIF Images</source>
        <translation>TIF-Bilder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>TGA Images</source>
        <translation>TGA-Bilder</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select Picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>The file "%1" cannot be loaded as a picture. Please choose another picture.</source>
        <translation>Die Datei „%1“ kann nicht als Bild geladen werden. Bitte wählen Sie ein anderes Bild.</translation>
    </message>
</context>
<context>
    <name>MvWhenDone</name>
    <message numerus="yes">
        <location filename="../host/mvwhendone.cpp" line="+169" />
        <source>The computer will be suspended in %n second(s).</source>
        <translation><numerusform>Der Computer wird in %n Sekunde in den Ruhezustand versetzt.</numerusform><numerusform>Der Computer wird in %n Sekunden in den Ruhezustand versetzt.</numerusform></translation>
    </message>
    <message numerus="yes">
        <location line="+1" />
        <source>The computer will be powered off in %n second(s).</source>
        <translation><numerusform>Der Computer wird in %n Sekunde ausgeschaltet.</numerusform><numerusform>Der Computer wird in %n Sekunden ausgeschaltet.</numerusform></translation>
    </message>
    <message>
        <location line="+16" />
        <source>When done</source>
        <translation>Nach Abschluss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>What happens once every file of the batch has been converted</source>
        <translation>Was geschieht, wenn alle Dateien des Stapels umgewandelt sind</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Quit</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Suspend the computer</source>
        <translation>Computer in den Ruhezustand versetzen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Power off the computer</source>
        <translation>Computer ausschalten</translation>
    </message>
</context>
<context>
    <name>MvWhenDoneNotice</name>
    <message>
        <location filename="../host/mvwhendonenotice.cpp" line="+21" />
        <source>Conversion</source>
        <translation>Umwandlung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../host/main.cpp" line="+56" />
        <source>Converts video and audio files.</source>
        <translation>Wandelt Video- und Audiodateien um.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Opens a window of its own even when one is open.</source>
        <translation>Öffnet ein eigenes Fenster, auch wenn schon eines offen ist.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Says where the program finds its files, and ends.</source>
        <translation>Sagt, wo das Programm seine Dateien findet, und endet.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Files or folders to add to the list.</source>
        <translation>Dateien oder Ordner, die zur Liste hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+68" />
        <source>SIGINT and SIGTERM cannot be caught.</source>
        <translation>SIGINT und SIGTERM können nicht abgefangen werden.</translation>
    </message>
</context>
<context>
    <name>raichMessageBox</name>
    <message>
        <location filename="../src/forms/raichmessagebox.ui" line="+75" />
        <source>Failed to load Blu-ray, please try the following solutions:</source>
        <translation>Die Blu-ray konnte nicht geladen werden. Bitte versuchen Sie diese Lösungen:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>1. Blu-ray Drive can not be read correctly, please make sure the Blu-ray Drive connection and your computer can identify it correctly.</source>
        <translation>1. Das Blu-ray-Laufwerk kann nicht richtig gelesen werden. Bitte prüfen Sie, ob das Blu-ray-Laufwerk angeschlossen ist und der Computer es richtig erkennt.</translation>
    </message>
    <message>
        <location line="+10" />
        <source>2. Blu-ray disc may be damaged, please check out.</source>
        <translation>2. Die Blu-ray ist vielleicht beschädigt; bitte prüfen Sie sie.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>3. Blu-ray movie maybe the new Blu-ray version, please contact our support team for help.</source>
        <translation>3. Der Blu-ray-Film hat vielleicht eine neue Blu-ray-Version; bitte wenden Sie sich an unser Support-Team.</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>