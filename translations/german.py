# German texts for translations/mvconverter_de.ts. After `cmake --build <dir> --target
# mvupdate_translations` has collected new texts, `python3 translations/german.py` fills in the
# ones listed here; texts not listed stay English until someone translates them.
import os
import xml.etree.ElementTree as ET

GERMAN = {
 'MvConverterWindow': {
  'Media Converter': 'Media Converter',
  '&Profile:': '&Profil:',
  'The profile new files get, and the one Apply to All gives every file': 'Das Profil für neue Dateien, das „Auf alle anwenden“ jeder Datei gibt',
  'Apply to &All': 'Für &alle',
  'Give every file in the list this profile': 'Allen Dateien der Liste dieses Profil geben',
  'Conve&rt': '&Umwandeln',
  'Convert the checked files': 'Die markierten Dateien umwandeln',
  '&File': '&Datei', '&Edit': '&Bearbeiten', '&View': '&Ansicht', '&Convert': '&Umwandeln', '&Help': '&Hilfe',
  'Tools': 'Werkzeuge',
  '&Add Files...': 'Dateien &hinzufügen …',
  'Add video and audio files to the list': 'Video- und Audiodateien zur Liste hinzufügen',
  'Add &Folder...': '&Ordner hinzufügen …',
  'Add every media file of a folder and its sub-folders': 'Alle Mediendateien eines Ordners und seiner Unterordner hinzufügen',
  'E&xit': '&Beenden',
  '&Remove': '&Entfernen',
  'Remove the selected files from the list': 'Die ausgewählten Dateien aus der Liste entfernen',
  'Remove A&ll': 'A&lle entfernen',
  'Remove every file from the list': 'Alle Dateien aus der Liste entfernen',
  'Move to &Top': 'Ganz nach &oben',
  'Move the selected file to the top of the list': 'Die ausgewählte Datei an den Anfang der Liste verschieben',
  'Move &Up': 'Nach o&ben', 'Move the selected file up': 'Die ausgewählte Datei nach oben verschieben',
  'Move &Down': 'Nach &unten', 'Move the selected file down': 'Die ausgewählte Datei nach unten verschieben',
  'Move to &Bottom': 'Ganz nach u&nten',
  'Move the selected file to the bottom of the list': 'Die ausgewählte Datei an das Ende der Liste verschieben',
  '&Check All': 'Alle &markieren', 'Mark every file for conversion': 'Alle Dateien zum Umwandeln markieren',
  'U&ncheck All': 'Alle &abwählen', 'Mark no file for conversion': 'Keine Datei zum Umwandeln markieren',
  'Add &Output': 'A&usgabe hinzufügen',
  'Convert the selected file into one more output': 'Die ausgewählte Datei in eine weitere Ausgabe umwandeln',
  '&Merge Selected': 'Auswahl &zusammenfügen',
  'Join the selected files into one output file': 'Die ausgewählten Dateien zu einer Ausgabedatei zusammenfügen',
  '&List': '&Liste', 'Show the files as cards': 'Die Dateien als Karten zeigen',
  '&Report': '&Tabelle', 'Show the files as a table': 'Die Dateien als Tabelle zeigen',
  '&Pause': '&Anhalten', 'Hold the conversion': 'Die Umwandlung anhalten',
  'C&ontinue': '&Fortsetzen', 'Go on with the held conversion': 'Die angehaltene Umwandlung fortsetzen',
  'C&ancel': 'Abbre&chen', 'Stop the conversion': 'Die Umwandlung abbrechen',
  '&About': '&Über',
  'Only files on this computer can be added.': 'Nur Dateien auf diesem Computer können hinzugefügt werden.',
  'Add Folder': 'Ordner hinzufügen',
  'The folder "%1" does not exist.': 'Den Ordner „%1“ gibt es nicht.',
  'Add Files': 'Dateien hinzufügen',
  'Remove All': 'Alle entfernen',
  'Do you want to remove every file from the list?': 'Möchten Sie alle Dateien aus der Liste entfernen?',
  'Apply to All': 'Auf alle anwenden',
  'Choose a profile first.': 'Wählen Sie zuerst ein Profil.',
  'Convert': 'Umwandeln',
  'Check the files you want to convert first.': 'Markieren Sie zuerst die Dateien, die Sie umwandeln möchten.',
  'The conversion was not started.': 'Die Umwandlung wurde nicht gestartet.',
  'There is nothing to convert.': 'Es gibt nichts umzuwandeln.',
  'Converting into "%1".': 'Umwandeln nach „%1“.',
  'The list cannot be changed while files are being converted.': 'Die Liste kann nicht geändert werden, während Dateien umgewandelt werden.',
  'The conversion was canceled: %1 converted, %2 failed.': 'Die Umwandlung wurde abgebrochen: %1 umgewandelt, %2 fehlgeschlagen.',
  'The conversion has ended: %1 converted, %2 failed.': 'Die Umwandlung ist beendet: %1 umgewandelt, %2 fehlgeschlagen.',
  'The log says why files failed.': 'Im Protokoll steht, warum Dateien fehlgeschlagen sind.',
  'Conversion': 'Umwandlung',
  'Files are being converted. Do you want to stop the conversion and quit?': 'Dateien werden umgewandelt. Möchten Sie die Umwandlung abbrechen und das Programm beenden?',
  'About %1': 'Über %1',
  'Add files or drop them on the list.': 'Dateien hinzufügen oder auf die Liste ziehen.',
  '%n item(s) in the list': ['%n Eintrag in der Liste', '%n Einträge in der Liste'],
 },
 'MvConversionPanel': {
  'Sho&w preview while converting': '&Vorschau beim Umwandeln zeigen',
  'No conversion is running.': 'Keine Umwandlung läuft.',
  'Current file:': 'Datei:', 'All files:': 'Gesamt:',
  'Pa&use': '&Anhalten', 'Con&tinue': '&Fortsetzen', 'Cance&l': 'Abbre&chen', 'Lo&g:': '&Protokoll:',
  'Converting %n file(s).': ['%n Datei wird umgewandelt.', '%n Dateien werden umgewandelt.'],
  'Converting "%1" (%2 of %3)': '„%1“ wird umgewandelt (%2 von %3)',
  'Started: %1': 'Gestartet: %1', 'Canceled: %1': 'Abgebrochen: %1', 'Failed: %1': 'Fehlgeschlagen: %1',
  'Converted: %1': 'Umgewandelt: %1',
  'Conversion canceled: %1 converted, %2 failed.': 'Umwandlung abgebrochen: %1 umgewandelt, %2 fehlgeschlagen.',
  'Conversion finished: %1 converted, %2 failed.': 'Umwandlung beendet: %1 umgewandelt, %2 fehlgeschlagen.',
 },
 'MvConversionController': {
  'The row was removed from the list.': 'Die Zeile wurde aus der Liste entfernt.',
  'The conversion failed.': 'Die Umwandlung ist fehlgeschlagen.',
 },
 'MvOutputFolderBar': {
  '&Output folder:': '&Ausgabe:',
  'The folder the converted files are written to': 'Der Ordner, in den die umgewandelten Dateien geschrieben werden',
  '&Browse...': '&Wählen …', 'Choose the output folder': 'Den Ausgabeordner wählen',
  'Ope&n': 'Ö&ffnen', 'Show the output folder in the file manager': 'Den Ausgabeordner in der Dateiverwaltung zeigen',
  'Output Folder': 'Ausgabeordner',
  'Choose a folder for the converted files.': 'Wählen Sie einen Ordner für die umgewandelten Dateien.',
  '"%1" is a file, not a folder. Choose a folder for the converted files.': '„%1“ ist eine Datei, kein Ordner. Wählen Sie einen Ordner für die umgewandelten Dateien.',
  'The folder "%1" does not exist. Do you want to create it?': 'Den Ordner „%1“ gibt es nicht. Möchten Sie ihn anlegen?',
  'The folder "%1" could not be created.': 'Der Ordner „%1“ konnte nicht angelegt werden.',
  'The folder "%1" cannot be written to. Choose another folder.': 'In den Ordner „%1“ kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.',
  'Choose Output Folder': 'Ausgabeordner wählen',
  'The folder "%1" does not exist yet. It is created when you convert.': 'Den Ordner „%1“ gibt es noch nicht. Er wird beim Umwandeln angelegt.',
 },
 'MvTrimController': {
  'Trim': 'Schneiden',
  'This item cannot be trimmed: it has no media to cut.': 'Dieser Eintrag kann nicht geschnitten werden: Er hat keine Medien zum Schneiden.',
  'The segments could not be set up; the list is unchanged.': 'Die Abschnitte konnten nicht angelegt werden; die Liste ist unverändert.',
  'The trimmed item could not be put into the list.': 'Der geschnittene Eintrag konnte nicht in die Liste aufgenommen werden.',
  '&Trim...': '&Schneiden …', 'Cut the current item into segments': 'Den aktuellen Eintrag in Abschnitte schneiden',
 },
 'MvEditController': {
  '&Edit...': '&Bearbeiten …', 'Edit...': 'Bearbeiten …',
  'Edit the effects, crop, watermark, 3D and volume of the item': 'Effekte, Zuschnitt, Wasserzeichen, 3D und Lautstärke des Eintrags bearbeiten',
 },
 'MvPropertiesController': {
  '&Properties...': '&Eigenschaften …', 'Show the media properties of the current item': 'Die Medieneigenschaften des aktuellen Eintrags zeigen',
 },
 'MvPreviewController': {
  '&Play Preview': 'Vorschau &abspielen', 'P&ause Preview': 'Vorschau an&halten',
  '&Stop Preview': 'Vorschau &beenden', '&Full Screen Preview': 'Vorschau im &Vollbild',
 },
 'MvDVDController': {
  'Load DVD Image': 'DVD-Abbild laden', 'DVD images (*.iso *.img);;All files (*)': 'DVD-Abbilder (*.iso *.img);;Alle Dateien (*)',
  'Load DVD': 'DVD laden', '"%1" holds no DVD: there is no readable VIDEO_TS folder in it.': '„%1“ enthält keine DVD: Es gibt darin keinen lesbaren Ordner VIDEO_TS.',
  'No DVD in any drive': 'In keinem Laufwerk liegt eine DVD', '%1 (%2)': '%1 (%2)',
  'Load DVD...': 'DVD laden …', 'Load a DVD folder or a mounted DVD': 'Einen DVD-Ordner oder eine eingehängte DVD laden',
  'Load DVD Image...': 'DVD-Abbild laden …', 'DVD Drives': 'DVD-Laufwerke',
 },
 'MvBluRayController': {
  'Load Blu-ray Image': 'Blu-ray-Abbild laden', 'Disc images (*.iso *.img);;All files (*)': 'Disc-Abbilder (*.iso *.img);;Alle Dateien (*)',
  'Load Blu-ray': 'Blu-ray laden', 'Load Blu-ray...': 'Blu-ray laden …',
  'Load a Blu-ray folder or a mounted Blu-ray disc': 'Einen Blu-ray-Ordner oder eine eingehängte Blu-ray laden',
  'Load Blu-ray Image...': 'Blu-ray-Abbild laden …', 'One Row per Playlist': 'Eine Zeile je Wiedergabeliste',
  'One Row per Stream File': 'Eine Zeile je Datenstromdatei', 'Blu-ray Mode': 'Blu-ray-Modus',
 },
 'MvLanguage': {'Lan&guage': '&Sprache', 'System Language': 'Systemsprache'},
 'MvTaskListSaver': {
  'The damaged task list "%1" is left as it is; the list is not saved.': 'Die beschädigte Aufgabenliste „%1“ bleibt, wie sie ist; die Liste wird nicht gespeichert.',
  'The task list cannot be saved to "%1": %2': 'Die Aufgabenliste kann nicht in „%1“ gespeichert werden: %2',
  'Task List': 'Aufgabenliste',
  'The saved task list "%1" cannot be read (%2). The list starts empty.': 'Die gespeicherte Aufgabenliste „%1“ kann nicht gelesen werden (%2). Die Liste beginnt leer.',
  'The saved task list cannot be read (%1). It was kept as "%2" and the list starts empty.': 'Die gespeicherte Aufgabenliste kann nicht gelesen werden (%1). Sie wurde als „%2“ aufbewahrt, und die Liste beginnt leer.',
  'These files of the saved task list are gone and were left out:\n%1': 'Diese Dateien der gespeicherten Aufgabenliste gibt es nicht mehr; sie wurden weggelassen:\n%1',
  '%1 at byte %2': '%1 bei Byte %2', 'not a task list': 'keine Aufgabenliste', 'no version': 'keine Version',
  'written by a newer version (%1)': 'von einer neueren Version geschrieben (%1)', 'no list of rows': 'keine Liste von Zeilen',
  'row %1 is not an object': 'Zeile %1 ist kein Objekt', 'a row of an unknown kind ("%1")': 'eine Zeile unbekannter Art („%1“)',
  'row %1: %2': 'Zeile %1: %2',
 },
 'MvVideo_ColumnName_String': {
  'Index': 'Nr.', 'File Name': 'Dateiname', 'Resolution': 'Auflösung', 'Original Length': 'Ursprüngliche Länge',
  'Duration': 'Dauer', 'Profile': 'Profil', 'Status': 'Status', 'Output Name': 'Ausgabename',
  'Estimated Size': 'Geschätzte Größe', 'File Path': 'Dateipfad', 'Operation': 'Aktion', 'Type': 'Typ',
 },
 'MvAddFileProcessingDlg': {
  'Add File(s)': 'Datei(en) hinzufügen', 'Scanning. Please wait a moment.': 'Wird gelesen. Bitte einen Moment warten.',
  'Cancel': 'Abbrechen', 'Processing:%1': 'In Arbeit: %1', 'Result:%1': 'Ergebnis: %1',
 },
 'MvAddFileResultDlg': {
  'Add File': 'Datei hinzufügen', 'Failed to add the following file(s):': 'Diese Datei(en) konnten nicht hinzugefügt werden:',
  'Export': 'Exportieren', 'OK': 'OK', 'Save': 'Speichern', 'File Name': 'Dateiname', 'Reason': 'Grund',
 },
 'main': {
  'Converts video and audio files.': 'Wandelt Video- und Audiodateien um.',
  'Opens a window of its own even when one is open.': 'Öffnet ein eigenes Fenster, auch wenn schon eines offen ist.',
  'Says where the program finds its files, and ends.': 'Sagt, wo das Programm seine Dateien findet, und endet.',
  'Files or folders to add to the list.': 'Dateien oder Ordner, die zur Liste hinzugefügt werden.',
 },
}
GERMAN['MvConversionPanel'].update({
  '&Files': '&Dateien', 'File': 'Datei', 'State': 'Stand',
  'Leave the selected files out and go on with the others': 'Die ausgewählten Dateien auslassen und mit den anderen weitermachen',
  'S&kip': '&Auslassen', 'Convert the selected failed or skipped files again': 'Die ausgewählten fehlgeschlagenen oder ausgelassenen Dateien erneut umwandeln',
  'Convert &Again': '&Erneut umwandeln', 'Lo&g': '&Protokoll', 'Waiting': 'Wartet', 'Converting %1 %': 'Umwandeln %1 %',
  'Done': 'Fertig', 'Failed': 'Fehlgeschlagen', 'Skipped': 'Ausgelassen', 'Canceled': 'Abgebrochen',
  '%1 elapsed, estimating the time left': '%1 vergangen, Restzeit wird geschätzt',
  '%1 elapsed, %2 left, %3× real time': '%1 vergangen, noch %2, %3× Echtzeit',
  'Skipped: %1': 'Ausgelassen: %1', '%n skipped.': ['%n ausgelassen.', '%n ausgelassen.'],
  'Paused: "%1" (%2 of %3)': 'Angehalten: „%1“ (%2 von %3)', '%1 in all': '%1 insgesamt',
})
GERMAN['MvConversionController'].update({
  '"%1" exists already and was left as it is.': '„%1“ gibt es schon; die Datei bleibt, wie sie ist.',
})
GERMAN['MvConverterWindow'].update({
  'These files are in the list already:\n%1': 'Diese Dateien sind schon in der Liste:\n%1',
  'Paused': 'Angehalten', 'Converting...': 'Wird umgewandelt …',
})
PLAYER = {
  'Preview': 'Vorschau', 'Frame': 'Bild', 'Restore to embedded preview window.': 'Zurück in das eingebettete Vorschaufenster.',
  'Play': 'Start', 'Pause': 'Anhalten', 'Step frame': 'Einzelbild', 'Stop': 'Stopp', 'Mute': 'Stumm',
  'Mute ': 'Stumm ', 'Enable sound': 'Ton einschalten', 'Open snapshot folder': 'Standbildordner',
  'Snapshot': 'Standbild', 'Save snapshot as thumbnail.': 'Standbild als Vorschaubild speichern.',
  'Save snapshot as thumbnail': 'Standbild als Vorschaubild speichern',
}
GERMAN['MvVideoControlBar'] = PLAYER
GERMAN['MvVideoPlayer'] = PLAYER
GERMAN['MvVideoModel'] = {
  'Warning': 'Warnung', 'Add File': 'Datei hinzufügen', 'Processing': 'In Arbeit', 'Succeeded': 'Erfolgreich',
  'Failed': 'Fehlgeschlagen', 'Failed: %1': 'Fehlgeschlagen: %1', 'Not supported file formats.': 'Nicht unterstütztes Dateiformat.',
  'Profile': 'Profil', 'Failed to set profile for the following file(s):': 'Für diese Datei(en) konnte das Profil nicht gesetzt werden:',
  'Conversion': 'Umwandlung', 'The output folder "%1" cannot be used.': 'Der Ausgabeordner „%1“ kann nicht verwendet werden.',
  'Load DVD Failed': 'Laden der DVD fehlgeschlagen', 'Load Blu-ray': 'Blu-ray laden', 'Failed to load Blu-ray.': 'Die Blu-ray konnte nicht geladen werden.',
  'Loading Blu-ray...': 'Blu-ray wird geladen …', 'Analyzing Blu-ray...': 'Blu-ray wird untersucht …',
  'To load another DVD, the loaded one will be removed. Are you sure to continue?': 'Um eine andere DVD zu laden, wird die geladene entfernt. Möchten Sie fortfahren?',
  'To load another Blu-ray item, the loaded one will be removed. Are you sure to continue?': 'Um eine andere Blu-ray zu laden, wird die geladene entfernt. Möchten Sie fortfahren?',
}
GERMAN['MvConversionOptions'] = {
  'Skip existing outputs': 'Vorhandene Ausgaben überspringen',
  'Leave files that are already in the output folder as they are, and do not convert their sources again': 'Dateien, die schon im Ausgabeordner liegen, unverändert lassen und ihre Quellen nicht erneut umwandeln',
  'Open log': 'Protokoll öffnen',
  'Files at once': 'Dateien gleichzeitig',
  "How many files convert at the same time; automatic counts the processor's cores and each file's frame size": 'Wie viele Dateien gleichzeitig umgewandelt werden; automatisch zählt die Prozessorkerne und die Bildgröße jeder Datei',
  'Automatic': 'Automatisch',
  'One at a time': 'Eine nach der anderen',
  '%n at once': ['%n gleichzeitig', '%n gleichzeitig'],
  'There is no log yet: it is written while files are converted.': 'Es gibt noch kein Protokoll: Es wird beim Umwandeln geschrieben.',
  'The log "%1" could not be opened.': 'Das Protokoll „%1“ konnte nicht geöffnet werden.',
  'The log cannot be written to "%1": %2': 'Das Protokoll kann nicht nach „%1“ geschrieben werden: %2',
}
GERMAN['MvQuickEditController'] = {
  'Quick Edit': 'Schnellbearbeitung',
  'Quick Edit...': 'Schnellbearbeitung …',
  'Edit the effects, trim, crop and watermark of the item in one panel': 'Effekte, Schnitt, Zuschnitt und Wasserzeichen des Eintrags in einem Feld bearbeiten',
}
GERMAN['MvConversionPanel'].update({
  'Paused at %1 %': 'Angehalten bei %1 %',
  'Converting "%1" and %n more (%2 of %3)': ['„%1“ und %n weitere werden umgewandelt (%2 von %3)', '„%1“ und %n weitere werden umgewandelt (%2 von %3)'],
})
GERMAN['MvConverterWindow']['Not added: %1: %2'] = 'Nicht hinzugefügt: %1: %2'
GERMAN['MvLeftoverCleaner'] = {
  'Removed %n unfinished temporary file(s) of an earlier conversion from "%1".': ['%n unfertige temporäre Datei einer früheren Umwandlung aus „%1“ entfernt.', '%n unfertige temporäre Dateien einer früheren Umwandlung aus „%1“ entfernt.'],
}
GERMAN['MvVideo_ColumnToolTip_String'] = dict(GERMAN['MvVideo_ColumnName_String'])
# Texts many parts of the program share.
OUT_OF_MEMORY = {'Out of memory.': 'Nicht genug Arbeitsspeicher.'}
READ_FAILED = {'Could not read "%1": %2': '„%1“ konnte nicht gelesen werden: %2'}
DAMAGED = {
  'Damaged video in "%1" is skipped: %2': 'Beschädigtes Video in „%1“ wird übersprungen: %2',
  'Damaged audio in "%1" is skipped: %2': 'Beschädigter Ton in „%1“ wird übersprungen: %2',
}
SEEK_FAILED = {'Could not seek in "%1"; reading from its beginning.': 'In „%1“ kann nicht gesprungen werden; es wird ab dem Anfang gelesen.'}
AUDIO_FILTERS_FAILED = {'The audio filters failed: %1': 'Die Audiofilter sind fehlgeschlagen: %1'}
ENCODER_FAILED = {'The %1 encoder failed: %2': 'Der Encoder %1 ist fehlgeschlagen: %2'}
NO_PROFILE = {'Output profile is empty.': 'Das Ausgabeprofil fehlt.'}
SAVE_QUESTION = {'You have changed some settings, do you want to save?': 'Sie haben Einstellungen geändert. Möchten Sie sie speichern?'}
RESULT_LIST = {'Export': 'Exportieren', 'OK': 'OK', 'Save': 'Speichern', 'File Name': 'Dateiname', 'Reason': 'Grund'}
EDIT_PLAYER = dict(PLAYER, **{
  'Play section': 'Abschnitt abspielen', 'Set start point': 'Anfangspunkt setzen', 'Set end point': 'Endpunkt setzen',
})
EFFECTS = {
  'Effect': 'Effekt', 'Brightness:': 'Helligkeit:', 'Contrast:': 'Kontrast:', 'Deinterlacing': 'Deinterlacing',
  'Saturation:': 'Sättigung:', 'Hue:': 'Farbton:', 'Volume:': 'Lautstärke:',
  'Crop': 'Zuschnitt', 'Keep Aspect Ratio:': 'Seitenverhältnis beibehalten:', 'Zoom Mode:': 'Zoom-Modus:',
  'Left:': 'Links:', 'Top:': 'Oben:', 'Width:': 'Breite:', 'Height:': 'Höhe:',
  'Watermark': 'Wasserzeichen', 'Enable watermark': 'Wasserzeichen einschalten', 'Text:': 'Text:',
  'T': 'T', 'Select watermark text font': 'Schriftart des Wasserzeichentexts wählen',
  'C': 'F', 'Select watermark text color': 'Farbe des Wasserzeichentexts wählen',
  'Picture:': 'Bild:', 'Select watermark picture': 'Wasserzeichenbild wählen', 'Transparency:': 'Transparenz:',
  'Original Preview': 'Vorschau des Originals', 'Output Preview': 'Vorschau der Ausgabe',
  # Zoom modes and the aspect kept when cropping.
  'Letterbox': 'Letterbox', 'Medium': 'Mittel', 'Pan & Scan': 'Pan & Scan', 'Full': 'Strecken',
  'Original': 'Original', 'Crop area': 'Zuschnittbereich',
  'The watermark text could not be written to the picture file "%1". The text watermark is not applied.': 'Der Wasserzeichentext konnte nicht in die Bilddatei „%1“ geschrieben werden. Das Text-Wasserzeichen wird nicht angewendet.',
  'All Supported Images': 'Alle unterstützten Bilder', 'JPEG Images': 'JPEG-Bilder', 'PNG Images': 'PNG-Bilder',
  'BMP Images': 'BMP-Bilder', 'GIF Images': 'GIF-Bilder', 'TIF Images': 'TIF-Bilder', 'TGA Images': 'TGA-Bilder',
  'Select Picture': 'Bild wählen',
}
# What a file that cannot be used is, said of a named file and of "it".
GERMAN['MediaInputGuard'] = {
  '"%1" does not exist.': '„%1“ gibt es nicht.',
  '"%1" is a folder, not a media file.': '„%1“ ist ein Ordner, keine Mediendatei.',
  '"%1" is a pipe or socket, not a media file.': '„%1“ ist eine Pipe oder ein Socket, keine Mediendatei.',
  '"%1" is a device, not a media file.': '„%1“ ist ein Gerät, keine Mediendatei.',
  '"%1" is empty.': '„%1“ ist leer.',
  '"%1" names something that is not a local file.': '„%1“ bezeichnet etwas, das keine lokale Datei ist.',
  '"%1" is a playlist, not a media file.': '„%1“ ist eine Wiedergabeliste, keine Mediendatei.',
  '"%1" names files without end.': '„%1“ verweist auf endlos viele Dateien.',
}
GERMAN['MediaProbe'] = dict(OUT_OF_MEMORY, **{
  'Its streams cannot be read: %1': 'Die Datenströme können nicht gelesen werden: %1',
  'No video or audio stream.': 'Kein Video- oder Audiodatenstrom.',
  'The disc title cannot be read: %1': 'Der Titel der Disc kann nicht gelesen werden: %1',
  'The file does not exist.': 'Die Datei gibt es nicht.',
  'It is a folder, not a media file.': 'Das ist ein Ordner, keine Mediendatei.',
  'It is a pipe or socket, not a media file.': 'Das ist eine Pipe oder ein Socket, keine Mediendatei.',
  'It is a device, not a media file.': 'Das ist ein Gerät, keine Mediendatei.',
  'The file is empty.': 'Die Datei ist leer.',
  'It names something that is not a local file.': 'Das bezeichnet etwas, das keine lokale Datei ist.',
  'It is a playlist, not a media file.': 'Das ist eine Wiedergabeliste, keine Mediendatei.',
  'It names files without end.': 'Das verweist auf endlos viele Dateien.',
  'Loading was cancelled.': 'Das Laden wurde abgebrochen.',
  'Reading it took too long.': 'Das Lesen hat zu lange gedauert.',
  'The file cannot be read: permission denied.': 'Die Datei kann nicht gelesen werden: Zugriff verweigert.',
  'It cannot be read as media: %1': 'Das kann nicht als Medium gelesen werden: %1',
  'Not a media file.': 'Keine Mediendatei.',
  'The file is truncated or damaged.': 'Die Datei ist abgeschnitten oder beschädigt.',
})
GERMAN['CueSheetReader'] = {
  'No sheet is named.': 'Es ist kein CUE-Sheet angegeben.',
  'The sheet cannot be read: %1': 'Das CUE-Sheet kann nicht gelesen werden: %1',
  'The sheet is too large to be a CUE sheet.': 'Die Datei ist zu groß für ein CUE-Sheet.',
  'The sheet names no track.': 'Das CUE-Sheet nennt keine Spur.',
  'The sheet cannot be parsed.': 'Das CUE-Sheet kann nicht ausgewertet werden.',
  'The sheet names no usable track.': 'Das CUE-Sheet nennt keine verwendbare Spur.',
}
GERMAN['DvdInfoReader'] = {'Loading was canceled.': 'Das Laden wurde abgebrochen.'}
GERMAN['JoSettings'] = {
  'Settings': 'Einstellungen',
  'The settings could not be saved to the file "%1".\nChanges made now last only until the program ends. Please check that the folder exists and that you may write to it.': 'Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden.\nÄnderungen gelten jetzt nur, bis das Programm endet. Prüfen Sie bitte, ob es den Ordner gibt und ob Sie darin schreiben dürfen.',
}
GERMAN['JoVideoFullScreenViewer'] = {
  'Full Screen': 'Vollbild', 'Play': 'Start', 'Pause': 'Anhalten', 'Exit full screen': 'Vollbild beenden',
}
# The engine's log and error messages.
GERMAN['MediaConvertJob'] = dict(OUT_OF_MEMORY, **READ_FAILED, **DAMAGED, **AUDIO_FILTERS_FAILED, **{
  'Finished "%1".': '„%1“ ist fertig.',
  'The output "%1" is not a file.': 'Die Ausgabe „%1“ ist keine Datei.',
  'The output "%1" is a folder.': 'Die Ausgabe „%1“ ist ein Ordner.',
  'The output "%1" is one of the sources; choose another name or folder.': 'Die Ausgabe „%1“ ist eine der Quellen; wählen Sie einen anderen Namen oder Ordner.',
  'The task has no input.': 'Die Aufgabe hat keine Eingabe.',
  'The trim of "%1" starts at the key frame at %2 s instead of %3 s, because its video is copied.': 'Der Schnitt von „%1“ beginnt beim Schlüsselbild bei %2 s statt bei %3 s, weil das Video kopiert wird.',
  'Track %1 of "%2" is left out: %3': 'Spur %1 von „%2“ wird weggelassen: %3',
  'Writing "%1" (%2).': '„%1“ wird geschrieben (%2).',
  '"%1" has no video: its part is black.': '„%1“ hat kein Video: Sein Teil bleibt schwarz.',
  '"%1" has no audio: its part is silent.': '„%1“ hat keinen Ton: Sein Teil bleibt stumm.',
  'Frames of "%1" stamped past its length (%2 s) are left out.': 'Bilder von „%1“, deren Zeitstempel hinter seiner Länge (%2 s) liegen, werden weggelassen.',
  'The video filters failed: %1': 'Die Videofilter sind fehlgeschlagen: %1',
  'A time stamp in "%1" jumps %2 s ahead at %3 s; the gap is left out.': 'Ein Zeitstempel in „%1“ springt bei %3 s um %2 s vor; die Lücke wird weggelassen.',
  '"%1" ends at %2 s although it says it lasts %3 s: the file is cut short, and the output is shorter than the source.': '„%1“ endet bei %2 s, obwohl die Datei angibt, %3 s zu dauern: Sie ist abgeschnitten, und die Ausgabe ist kürzer als die Quelle.',
  'The watermark picture "%1" cannot be read; no watermark is shown.': 'Das Wasserzeichenbild „%1“ kann nicht gelesen werden; es wird kein Wasserzeichen gezeigt.',
  'Video filters: %1': 'Videofilter: %1', 'Audio filters: %1': 'Audiofilter: %1',
})
GERMAN['MediaConverter'] = {'The conversion was cancelled.': 'Die Umwandlung wurde abgebrochen.'}
GERMAN['MediaEncoderOptions'] = {
  'Extra option value "%1" without a name was ignored.': 'Der Wert „%1“ einer zusätzlichen Option ohne Namen wurde ignoriert.',
  'Extra option "-%1" without a value was ignored.': 'Die zusätzliche Option „-%1“ ohne Wert wurde ignoriert.',
  'Hardware encoding ("-%1 %2") is not available; the software encoder is used.': 'Hardware-Kodierung („-%1 %2“) ist nicht verfügbar; der Software-Encoder wird verwendet.',
  'Extra option "-%1 %2" is not known to the encoders or the muxer and was ignored.': 'Die zusätzliche Option „-%1 %2“ ist weder den Encodern noch dem Muxer bekannt und wurde ignoriert.',
  'The encoder %1 refused the option "-%2 %3": %4': 'Der Encoder %1 hat die Option „-%2 %3“ abgelehnt: %4',
}
GERMAN['MediaFilterGraph'] = dict(OUT_OF_MEMORY, **{
  'Could not set up the video filters: %1': 'Die Videofilter konnten nicht eingerichtet werden: %1',
  'Could not set up the watermark: %1': 'Das Wasserzeichen konnte nicht eingerichtet werden: %1',
  'Could not set up the audio filters: %1': 'Die Audiofilter konnten nicht eingerichtet werden: %1',
  'The filters "%1" could not be set up: %2': 'Die Filter „%1“ konnten nicht eingerichtet werden: %2',
})
GERMAN['MediaInputPart'] = dict(OUT_OF_MEMORY, **READ_FAILED, **SEEK_FAILED, **{
  'The source "%1" is not a file this system can read.': 'Die Quelle „%1“ ist keine Datei, die dieses System lesen kann.',
  'The source file "%1" does not exist.': 'Die Quelldatei „%1“ gibt es nicht.',
  'Could not open the source: %1': 'Die Quelle konnte nicht geöffnet werden: %1',
  'Could not open the source "%1": %2': 'Die Quelle „%1“ konnte nicht geöffnet werden: %2',
  'Opened "%1" (%2).': '„%1“ geöffnet (%2).',
  'Could not open the chosen audio input "%1".': 'Die gewählte Audioeingabe „%1“ konnte nicht geöffnet werden.',
  '"%1" has no stream the output can take.': '„%1“ hat keinen Datenstrom, den die Ausgabe aufnehmen kann.',
  'The trim of "%1" starts at %2 s, after the end of the source (%3 s).': 'Der Schnitt von „%1“ beginnt bei %2 s, nach dem Ende der Quelle (%3 s).',
  'Video stream %1 not found; stream %2 is used.': 'Videodatenstrom %1 nicht gefunden; Datenstrom %2 wird verwendet.',
  'Extra audio input %1 not found; no audio is written.': 'Zusätzliche Audioeingabe %1 nicht gefunden; es wird kein Ton geschrieben.',
  '"%1" has no audio; no audio is written.': '„%1“ hat keinen Ton; es wird kein Ton geschrieben.',
  'Audio from "%1".': 'Ton aus „%1“.',
  'Audio stream %1 not found; stream %2 is used.': 'Audiodatenstrom %1 nicht gefunden; Datenstrom %2 wird verwendet.',
  'No decoder for the %1 stream of "%2".': 'Kein Decoder für den %1-Datenstrom von „%2“.',
  'Could not open the %1 decoder for "%2": %3': 'Der Decoder %1 für „%2“ konnte nicht geöffnet werden: %3',
  'The video of "%1" has no key frame to start from.': 'Das Video von „%1“ hat kein Schlüsselbild, bei dem es beginnen könnte.',
})
# The reasons after "is re-encoded:" and "is left out:" start in lower case.
GERMAN['MediaOutputPlan'] = {
  'The output format "%1" is not known.': 'Das Ausgabeformat „%1“ ist unbekannt.',
  'No video encoder for "%1".': 'Kein Video-Encoder für „%1“.',
  '"%1" has no video; only its audio is written.': '„%1“ hat kein Video; nur der Ton wird geschrieben.',
  'No audio encoder for "%1".': 'Kein Audio-Encoder für „%1“.',
  '"%1" has no audio to convert.': '„%1“ hat keinen Ton zum Umwandeln.',
  '"%1" has nothing the output can take.': '„%1“ hat nichts, was die Ausgabe aufnehmen kann.',
  'the %1 format cannot hold %2': 'das Format %1 kann %2 nicht aufnehmen',
  '"%1" has no video': '„%1“ hat kein Video',
  "the parts' video is coded differently": 'das Video der Teile ist unterschiedlich kodiert',
  'The video is copied as it is (%1).': 'Das Video wird unverändert kopiert (%1).',
  'The video of "%1" is re-encoded: %2.': 'Das Video von „%1“ wird neu kodiert: %2.',
  'the profile sets options of its audio encoder': 'das Profil setzt Optionen seines Audio-Encoders',
  '"%1" has no audio': '„%1“ hat keinen Ton',
  "the parts' audio is coded differently": 'der Ton der Teile ist unterschiedlich kodiert',
  'The audio is copied as it is (%1).': 'Der Ton wird unverändert kopiert (%1).',
  'The audio of "%1" is re-encoded: %2.': 'Der Ton von „%1“ wird neu kodiert: %2.',
  'Audio track %1 (%2) is left out: the %3 format cannot hold it.': 'Audiospur %1 (%2) wird weggelassen: Das Format %3 kann sie nicht aufnehmen.',
  'Audio track %1 (%2) is left out: the joined parts do not all have it coded alike.': 'Audiospur %1 (%2) wird weggelassen: Sie ist nicht in allen zusammengefügten Teilen gleich kodiert.',
  'Audio track %1 (%2) is kept, encoded with %3.': 'Audiospur %1 (%2) wird behalten und mit %3 kodiert.',
  'Audio track %1 (%2) is kept as it is.': 'Audiospur %1 (%2) wird unverändert behalten.',
  'Subtitle stream %1 (%2) is left out: only text subtitles are carried.': 'Untertitel-Datenstrom %1 (%2) wird weggelassen: Nur Textuntertitel werden übernommen.',
  'Subtitle stream %1 (%2) is kept as %3.': 'Untertitel-Datenstrom %1 (%2) wird als %3 behalten.',
  'Subtitle stream %1 (%2) is kept as it is.': 'Untertitel-Datenstrom %1 (%2) wird unverändert behalten.',
  'No pixel format for the encoder %1.': 'Kein Pixelformat für den Encoder %1.',
  'The encoder %1 cannot take the pixel format "%2"; another is chosen.': 'Der Encoder %1 kann das Pixelformat „%2“ nicht verarbeiten; ein anderes wird gewählt.',
  "The source's frame rate is unknown; 25 frames per second are written.": 'Die Bildrate der Quelle ist unbekannt; es werden 25 Bilder pro Sekunde geschrieben.',
  'The encoder %1 takes %2 frames per second instead of %3.': 'Der Encoder %1 verwendet %2 Bilder pro Sekunde statt %3.',
  'The encoder %1 takes %2 Hz instead of %3 Hz.': 'Der Encoder %1 verwendet %2 Hz statt %3 Hz.',
  'The encoder %1 takes %2 channels instead of %3.': 'Der Encoder %1 verwendet %2 Kanäle statt %3.',
}
GERMAN['MediaOutputWriter'] = dict(OUT_OF_MEMORY, **ENCODER_FAILED, **{
  'The output folder "%1" cannot be created.': 'Der Ausgabeordner „%1“ kann nicht angelegt werden.',
  'The output name "%1" is longer than the folder allows (%2 bytes).': 'Der Ausgabename „%1“ ist länger, als der Ordner erlaubt (%2 Byte).',
  'The output folder "%1" cannot be written: %2': 'In den Ausgabeordner „%1“ kann nicht geschrieben werden: %2',
  'No temporary file can be made in "%1".': 'In „%1“ kann keine temporäre Datei angelegt werden.',
  'Could not set up the output format: %1': 'Das Ausgabeformat konnte nicht eingerichtet werden: %1',
  'Could not write "%1": %2': '„%1“ konnte nicht geschrieben werden: %2',
  'The muxer ignored the option "-%1 %2".': 'Der Muxer hat die Option „-%1 %2“ ignoriert.',
  'Could not start the %1 file: %2': 'Die %1-Datei konnte nicht begonnen werden: %2',
  'Could not open the video encoder %1 (%2x%3, %4): %5': 'Der Video-Encoder %1 (%2x%3, %4) konnte nicht geöffnet werden: %5',
  'Video: %1, %2x%3, %4, %5 frames per second, aspect %6:%7.': 'Video: %1, %2x%3, %4, %5 Bilder pro Sekunde, Seitenverhältnis %6:%7.',
  'Could not open the audio encoder %1 (%2 Hz, %3 channels): %4': 'Der Audio-Encoder %1 (%2 Hz, %3 Kanäle) konnte nicht geöffnet werden: %4',
  'Audio: %1, %2 Hz, %3 channels.': 'Audio: %1, %2 Hz, %3 Kanäle.',
  'Could not add a stream to the output: %1': 'Der Ausgabe konnte kein Datenstrom hinzugefügt werden: %1',
  'The filters made a %1x%2 picture for a %3x%4 encoder.': 'Die Filter haben ein Bild mit %1x%2 für einen Encoder mit %3x%4 erzeugt.',
  'The filters made sound the audio encoder cannot take.': 'Die Filter haben Ton erzeugt, den der Audio-Encoder nicht verarbeiten kann.',
  'Could not write to "%1": %2': 'In „%1“ konnte nicht geschrieben werden: %2',
  'Nothing could be converted into "%1".': 'Nichts konnte in „%1“ umgewandelt werden.',
  'Could not finish "%1": %2': '„%1“ konnte nicht abgeschlossen werden: %2',
  'The output options name "%1", which is not a local file; outputs are written only to local files.': 'Die Ausgabeoptionen nennen „%1“, das keine lokale Datei ist; Ausgaben werden nur in lokale Dateien geschrieben.',
  'Could not give the output its name "%1".': 'Die Ausgabe konnte ihren Namen „%1“ nicht erhalten.',
})
GERMAN['MediaPreviewSession'] = dict(OUT_OF_MEMORY, **READ_FAILED, **DAMAGED, **SEEK_FAILED, **{
  '"%1" ends at %2 s, before its length of %3 s: it is damaged or cut short.': '„%1“ endet bei %2 s, vor seiner Länge von %3 s: Die Datei ist beschädigt oder abgeschnitten.',
  'The source "%1" is no longer there.': 'Die Quelle „%1“ ist nicht mehr vorhanden.',
  'The sound device does not start playing; the preview goes on without waiting for it.': 'Das Tongerät beginnt nicht mit der Wiedergabe; die Vorschau läuft weiter, ohne darauf zu warten.',
})
GERMAN['MediaPreviewer'] = {'No audio output device: the preview plays without sound.': 'Kein Audioausgabegerät: Die Vorschau läuft ohne Ton.'}
GERMAN['MediaStreamCopy'] = {
  'it is deinterlaced': 'es wird deinterlaced',
  'its colours are changed': 'seine Farben werden geändert',
  'it is cropped': 'es wird zugeschnitten',
  'it has a watermark': 'es erhält ein Wasserzeichen',
  'it is made 3D': 'es wird in 3D umgewandelt',
  "the output's size is %1x%2": 'die Größe der Ausgabe ist %1x%2',
  "the output's frame rate is %1": 'die Bildrate der Ausgabe ist %1',
  "the output's aspect is %1:%2": 'das Seitenverhältnis der Ausgabe ist %1:%2',
  'its volume is changed': 'seine Lautstärke wird geändert',
  "the output's codec is %1": 'der Codec der Ausgabe ist %1',
  'the output has %1 channels': 'die Ausgabe hat %1 Kanäle',
  "the output's sample rate is %1 Hz": 'die Abtastrate der Ausgabe ist %1 Hz',
  "the source's bit rate is not known": 'die Bitrate der Quelle ist unbekannt',
  "the output's bit rate (%1 kbit/s) is lower": 'die Bitrate der Ausgabe (%1 kbit/s) ist niedriger',
}
GERMAN['MediaTrackCoder'] = dict(OUT_OF_MEMORY, **AUDIO_FILTERS_FAILED, **ENCODER_FAILED, **{
  'No decoder for the %1 track.': 'Kein Decoder für die %1-Spur.',
  'Could not open the %1 decoder: %2': 'Der Decoder %1 konnte nicht geöffnet werden: %2',
  'Could not open the encoder %1: %2': 'Der Encoder %1 konnte nicht geöffnet werden: %2',
})
# Discs and the files loaded into the list.
GERMAN['MvAddDVDProcessingDlg'] = {
  'Load DVD': 'DVD laden', 'Cancel': 'Abbrechen',
  '<span style=" font-weight:600;">Tips</span>: Please ensure the smoothness of your network and wait patiently. To reduce CPU usage this software will calculate through cloud technology. Loading time varies roughly from 30 seconds to 5 minutes according to the complexity of the calculation.': '<span style=" font-weight:600;">Tipp</span>: Bitte sorgen Sie für eine stabile Netzwerkverbindung und warten Sie geduldig. Um die CPU-Last zu senken, rechnet diese Software über Cloud-Technik. Die Ladezeit liegt je nach Aufwand der Berechnung etwa zwischen 30 Sekunden und 5 Minuten.',
}
GERMAN['MvConversionLane'] = {'The converter could not be prepared for "%1".': 'Die Umwandlung konnte für „%1“ nicht vorbereitet werden.'}
GERMAN['MvConvertFileOverwriteDlg'] = {
  'Confirm File Replace': 'Ersetzen der Datei bestätigen', 'Apply to followings': 'Für alle folgenden übernehmen',
}
GERMAN['MvDVDChapterItemContainer'] = {'Chapters': 'Kapitel'}
GERMAN['MvDVDParserModeDlg'] = {
  'Select DVD Loading Mode': 'DVD-Lademodus wählen', 'Select DVD loading mode:': 'DVD-Lademodus wählen:',
  'DVD Navigator Mode (Recommended)': 'DVD-Navigator-Modus (empfohlen)', 'DVD Parser Mode': 'DVD-Parser-Modus',
  'Deep Mode': 'Gründlicher Modus', 'Fast Mode': 'Schneller Modus',
  'If it fails to load or decode the DVD, please try the other mode.': 'Wenn die DVD nicht geladen oder dekodiert werden kann, versuchen Sie bitte den anderen Modus.',
  'Do not show this message again': 'Diese Meldung nicht mehr anzeigen',
}
GERMAN['MvFileCannotConvertDlg'] = dict(RESULT_LIST, **{
  'Conversion': 'Umwandlung',
  'Could not perform conversion for the following file(s):': 'Diese Datei(en) konnten nicht umgewandelt werden:',
})
GERMAN['MvFileInputFilter'] = {'Media files (%1)': 'Mediendateien (%1)', 'All files (*)': 'Alle Dateien (*)'}
DISC_LOADING = {
  'Succeed.': 'Erfolgreich.', 'User canceled.': 'Vom Benutzer abgebrochen.',
  'Fail to load Blu-ray.': 'Die Blu-ray konnte nicht geladen werden.',
  'Failed to load Blu-ray.': 'Die Blu-ray konnte nicht geladen werden.',
  'Fail to load DVD.': 'Die DVD konnte nicht geladen werden.',
  'Failed to load DVD.': 'Die DVD konnte nicht geladen werden.',
  'Can not read Blu-ray Drive correctly, load Blu-ray Failed.\nPlease check your Blu-ray Drive and make sure your computer can identify it, then load again.': 'Das Blu-ray-Laufwerk kann nicht richtig gelesen werden; das Laden der Blu-ray ist fehlgeschlagen.\nBitte prüfen Sie das Blu-ray-Laufwerk, stellen Sie sicher, dass der Computer es erkennt, und laden Sie dann erneut.',
  'Can not read DVD Drive correctly, load DVD Failed.\nPlease check your DVD Drive and make sure your computer can identify it, then load again.': 'Das DVD-Laufwerk kann nicht richtig gelesen werden; das Laden der DVD ist fehlgeschlagen.\nBitte prüfen Sie das DVD-Laufwerk, stellen Sie sicher, dass der Computer es erkennt, und laden Sie dann erneut.',
}
GERMAN['MvLoadBDThread'] = dict(DISC_LOADING, **{
  'This Blu-ray disc is encrypted and cannot be read on this computer: the keys to decrypt it are not available.': 'Diese Blu-ray ist verschlüsselt und kann auf diesem Computer nicht gelesen werden: Die Schlüssel zum Entschlüsseln sind nicht verfügbar.',
  'No valid playlist found.': 'Keine gültige Wiedergabeliste gefunden.',
  'Loading playlist %1    ( Finished: %2 / Total: %3 )': 'Wiedergabeliste %1 wird geladen    ( Fertig: %2 / Gesamt: %3 )',
  'Failed to load Blu-ray playlist. It may be a new Blu-ray version.': 'Die Blu-ray-Wiedergabeliste konnte nicht geladen werden. Vielleicht ist es eine neue Blu-ray-Version.',
  'Invalid folder.': 'Ungültiger Ordner.',
  'No valid file found.': 'Keine gültige Datei gefunden.',
  'Loading file %1    ( Finished: %2 / Total: %3 )': 'Datei %1 wird geladen    ( Fertig: %2 / Gesamt: %3 )',
  'Failed to load the Blu-ray file. It may be a new Blu-ray version.': 'Die Blu-ray-Datei konnte nicht geladen werden. Vielleicht ist es eine neue Blu-ray-Version.',
})
GERMAN['MvLoadDVDThread'] = dict(DISC_LOADING, **{
  'Analyzing DVD ...\n\nAnalyzing DVD menu entry...   ( Current: %1 / Total: %2 )': 'DVD wird untersucht …\n\nDVD-Menüeintrag wird untersucht …   ( Aktuell: %1 / Gesamt: %2 )',
  'Authorizing DVD...': 'DVD wird autorisiert …',
  'Loading DVD...': 'DVD wird geladen …',
  'Loading %1    ( Finished: %2 / Total: %3 )\n\nLoading title %4    ( Finished: %5 / Total: %6 )': '%1 wird geladen    ( Fertig: %2 / Gesamt: %3 )\n\nTitel %4 wird geladen    ( Fertig: %5 / Gesamt: %6 )',
  'No valid title found.': 'Kein gültiger Titel gefunden.',
})
FILE_PROBLEMS = {
  "File doesn't exist.": 'Die Datei gibt es nicht.',
  'Video width or height is less than 16.': 'Breite oder Höhe des Videos ist kleiner als 16.',
}
GERMAN['MvLoadFilesThread'] = dict(FILE_PROBLEMS, **{
  'Unsupported file formats.': 'Nicht unterstütztes Dateiformat.',
  'Failed to load file.': 'Die Datei konnte nicht geladen werden.',
  'No video and audio found.': 'Weder Video noch Ton gefunden.',
  'No audio found.': 'Kein Ton gefunden.',
  'No cue item added.': 'Kein Eintrag aus dem CUE-Sheet hinzugefügt.',
})
# Items of the list; the names of disc items become output names.
GERMAN['MvMediaInputItem'] = dict(FILE_PROBLEMS, **{
  'Chapter_%1_%2': 'Kapitel_%1_%2', 'Title_%1': 'Titel_%1', 'Playlist_%1': 'Wiedergabeliste_%1', 'm2ts_%1': 'm2ts_%1',
  'Profile': 'Profil', 'Warning': 'Warnung',
  "Your current audio output is 5.1 channels or higher, conversion can't be performed.": 'Die aktuelle Audioausgabe hat 5.1 oder mehr Kanäle; die Umwandlung kann nicht ausgeführt werden.',
  'Load file failed.': 'Die Datei konnte nicht geladen werden.',
  'File duration is less than 1 second.': 'Die Datei dauert weniger als 1 Sekunde.',
  'No video and audio track found.': 'Weder Video- noch Audiospur gefunden.',
  'No audio track found.': 'Keine Audiospur gefunden.',
  '"%1" doesn\'t have a video stream or audio stream, so it can\'t be converted with PSP/PS3 mp4 profiles.': '„%1“ hat keinen Video- oder Audiodatenstrom und kann daher nicht mit PSP/PS3-MP4-Profilen umgewandelt werden.',
  '"%1" doesn\'t have a video stream or audio stream, so it cann\'t be converted with PSP/PS3 mp4 profiles.': '„%1“ hat keinen Video- oder Audiodatenstrom und kann daher nicht mit PSP/PS3-MP4-Profilen umgewandelt werden.',
  'For "%1", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you cannot specify 1 Channel with the profile output audio. Please click Settings and make sure the Channel is not 1 Channel.': 'Für „%1“: Der aktuelle Audiodatenstrom hat den Codec wmapro_dmo und 5.1 Kanäle; für den Ton der Ausgabe kann das Profil nicht 1 Kanal angeben. Klicken Sie bitte auf Einstellungen und stellen Sie sicher, dass nicht 1 Kanal eingestellt ist.',
  'For "%1", its current audio stream codec is wmapro_dmo and its channel is 5.1 Channels, you cannot specify 1 Channel with the profile output audio.Please click "Settings" button and make sure the "Channels" option is not 1 Channel.': 'Für „%1“: Der aktuelle Audiodatenstrom hat den Codec wmapro_dmo und 5.1 Kanäle; für den Ton der Ausgabe kann das Profil nicht 1 Kanal angeben. Klicken Sie bitte auf die Schaltfläche „Einstellungen“ und stellen Sie sicher, dass die Option „Kanäle“ nicht auf 1 Kanal steht.',
  'The file "%1" doesn\'t have video stream, DV Profile needs video stream exsiting, so it can\'t be converted.': 'Die Datei „%1“ hat keinen Videodatenstrom; ein DV-Profil braucht einen Videodatenstrom, daher kann sie nicht umgewandelt werden.',
  '"%1" doesn\'t have a audio stream, so it can\'t be converted with a audio output profile.': '„%1“ hat keinen Audiodatenstrom und kann daher nicht mit einem Audioprofil umgewandelt werden.',
  '"%1" doesn\'t have a audio stream, so it cann\'t be converted with a audio output profile.': '„%1“ hat keinen Audiodatenstrom und kann daher nicht mit einem Audioprofil umgewandelt werden.',
  'For "%1". make sure your selected audio track input has the same channels when using 5.1 channels or higher audio output.': 'Für „%1“: Stellen Sie sicher, dass die gewählte Audiospur der Eingabe dieselbe Kanalzahl hat, wenn der Ton mit 5.1 oder mehr Kanälen ausgegeben wird.',
  'For "%1". Make sure your selected audio track input has the same channels when using 5.1 channels or higher audio output.': 'Für „%1“: Stellen Sie sicher, dass die gewählte Audiospur der Eingabe dieselbe Kanalzahl hat, wenn der Ton mit 5.1 oder mehr Kanälen ausgegeben wird.',
})
GERMAN['MvMediaItem'] = dict(NO_PROFILE)
GERMAN['MvMergedItem'] = dict(NO_PROFILE)
GERMAN['MvMediaOutputItem'] = {
  'Profile': 'Profil',
  'There are items without profile specified. Please specify profile(s) for them.': 'Es gibt Einträge ohne Profil. Bitte geben Sie ihnen ein Profil.',
  'The output path "%1" is too long.': 'Der Ausgabepfad „%1“ ist zu lang.',
  'File "%1" exists, Would you like to replace it?': 'Die Datei „%1“ gibt es schon. Möchten Sie sie ersetzen?',
}
GERMAN['MvMediaOutputItemContainer'] = {'Outputs': 'Ausgaben'}
# Profiles: their checks, their short description and their files.
GERMAN['MvProfileItem'] = {
  'The profile has no name.': 'Das Profil hat keinen Namen.',
  'The file extension "%1" is not valid.': 'Die Dateiendung „%1“ ist ungültig.',
  'The format name "%1" is not valid.': 'Der Formatname „%1“ ist ungültig.',
  'An audio-only profile cannot have a video codec.': 'Ein reines Audioprofil kann keinen Video-Codec haben.',
  'An audio-only profile needs an audio codec.': 'Ein reines Audioprofil braucht einen Audio-Codec.',
  'The video codec "%1" is not valid.': 'Der Video-Codec „%1“ ist ungültig.',
  'No encoder can make the video codec "%1".': 'Kein Encoder kann den Video-Codec „%1“ erzeugen.',
  'The audio codec "%1" is not valid.': 'Der Audio-Codec „%1“ ist ungültig.',
  'The frame size %1x%2 is not valid.': 'Die Bildgröße %1x%2 ist ungültig.',
  'The frame rate %1 is not valid.': 'Die Bildrate %1 ist ungültig.',
  'The video bit rate %1 kbit/s is not valid.': 'Die Videobitrate %1 kbit/s ist ungültig.',
  'The display aspect %1:%2 is not valid.': 'Das Seitenverhältnis %1:%2 ist ungültig.',
  'The audio bit rate %1 kbit/s is not valid.': 'Die Audiobitrate %1 kbit/s ist ungültig.',
  'The channel count %1 is not valid.': 'Die Kanalzahl %1 ist ungültig.',
  'The sample rate %1 Hz is not valid.': 'Die Abtastrate %1 Hz ist ungültig.',
  'The 3D settings are not valid.': 'Die 3D-Einstellungen sind ungültig.',
  'The extra options are too long.': 'Die zusätzlichen Optionen sind zu lang.',
  'The extra options must be pairs of "-name value".': 'Die zusätzlichen Optionen müssen Paare der Form „-Name Wert“ sein.',
  '%1 kbit/s': '%1 kbit/s', '%n channel(s)': ['%n Kanal', '%n Kanäle'], '%1 Hz': '%1 Hz',
  'no audio': 'kein Ton', 'Audio: %1': 'Audio: %1', 'source size': 'Größe der Quelle',
  'Video: %1; audio: %2': 'Video: %1; Audio: %2',
}
GERMAN['MvProfileModel'] = {
  'Custom': 'Benutzerdefiniert',
  'The profile file "%1" cannot be opened: %2.': 'Die Profildatei „%1“ kann nicht geöffnet werden: %2.',
  '%1 The built-in profiles are used instead.': '%1 Stattdessen werden die eingebauten Profile verwendet.',
  'Some profiles in "%1" were left out:\n%2': 'Einige Profile in „%1“ wurden weggelassen:\n%2',
  'Profile "%1": too many profiles.': 'Profil „%1“: zu viele Profile.',
  'Your profiles in "%1" could not all be read; a copy of the file was kept beside it:\n%2': 'Ihre Profile in „%1“ konnten nicht alle gelesen werden; eine Kopie der Datei wurde daneben aufbewahrt:\n%2',
  'Your profiles could not be saved to "%1": %2': 'Ihre Profile konnten nicht in „%1“ gespeichert werden: %2',
  'The profile cannot be added: %1': 'Das Profil kann nicht hinzugefügt werden: %1',
  'The profile cannot be added: there are too many profiles.': 'Das Profil kann nicht hinzugefügt werden: Es gibt zu viele Profile.',
  'Only your own profiles can be deleted.': 'Nur eigene Profile können gelöscht werden.',
}
GERMAN['MvProfileSetFile'] = {
  '"%1" must be a whole number.': '„%1“ muss eine ganze Zahl sein.',
  '"%1" must be a text.': '„%1“ muss ein Text sein.',
  '"%1" must be true or false.': '„%1“ muss true oder false sein.',
  'Profile %1: %2': 'Profil %1: %2', 'Profile "%1": %2': 'Profil „%1“: %2',
  'The profile file is not valid JSON (%1 at offset %2).': 'Die Profildatei ist kein gültiges JSON (%1 bei Position %2).',
  'The profile file does not hold a profile list.': 'Die Profildatei enthält keine Profilliste.',
  'The profile file has no "groups" list.': 'Die Profildatei hat keine Liste „groups“.',
  'A group without a name or without usable profiles was left out.': 'Eine Gruppe ohne Namen oder ohne verwendbare Profile wurde weggelassen.',
  'The profile file holds no usable profile.': 'Die Profildatei enthält kein verwendbares Profil.',
  'The profile file has no "profiles" list.': 'Die Profildatei hat keine Liste „profiles“.',
}
# The reasons a row of the task list is left out follow "row %1: " in lower case.
GERMAN['MvTaskListSaver'].update({
  'These files of the saved task list cannot be found, and their rows were left out:\n%1\n\nDo you want to keep these rows for the next start, when the files may be back?': 'Diese Dateien der gespeicherten Aufgabenliste wurden nicht gefunden, und ihre Zeilen wurden weggelassen:\n%1\n\nMöchten Sie diese Zeilen für den nächsten Start behalten, falls die Dateien dann wieder da sind?',
  'no source or outputs': 'keine Quelle oder Ausgaben',
  'a merged item without parts or outputs': 'ein zusammengefügter Eintrag ohne Teile oder Ausgaben',
  'a merged part without a source': 'ein zusammengefügter Teil ohne Quelle',
  'a trim item without a source or segments': 'ein geschnittener Eintrag ohne Quelle oder Abschnitte',
  'the trim item cannot be made again': 'der geschnittene Eintrag kann nicht wiederhergestellt werden',
  'a trim segment without start or length': 'ein Schnittabschnitt ohne Anfang oder Länge',
  'a trim segment cannot be cut again (%1 s from %2 s)': 'ein Schnittabschnitt kann nicht erneut geschnitten werden (%1 s ab %2 s)',
})
# The trim dialog and its segments.
GERMAN['MvTrimEditDialog'] = dict(EDIT_PLAYER, **SAVE_QUESTION, **{
  'Clip': 'Schneiden', 'New clip': 'Neuer Abschnitt', 'Split': 'Teilen',
  '0 Segment(s) / Total Duration 00:00:00': '0 Abschnitt(e) / Gesamtdauer 00:00:00',
  '%1 Segment(s) / Total Duration %2': '%1 Abschnitt(e) / Gesamtdauer %2',
  'Remove': 'Entfernen', 'Move up': 'Nach oben', 'Move down': 'Nach unten',
  'Merge into one file': 'Zu einer Datei zusammenfügen',
})
GERMAN['MvTrimItem'] = dict(NO_PROFILE, **{'%1-Segment %2': '%1-Abschnitt %2'})
GERMAN['MvTrimPieceListView'] = {'Segment %1': 'Abschnitt %1'}
GERMAN['MvTrimPieceWidget'] = {
  'Thumbnail': 'Vorschaubild', 'TextLabel': 'TextLabel', 'Start:': 'Anfang:', 'End:': 'Ende:', 'Duration:': 'Dauer:',
}
GERMAN['MvVideoConverter'] = {
  'There is no item to convert.': 'Es gibt keinen Eintrag zum Umwandeln.',
  '"%1" has nothing to convert.': '„%1“ hat nichts zum Umwandeln.',
  'The converter could not be prepared for "%1".': 'Die Umwandlung konnte für „%1“ nicht vorbereitet werden.',
  'The conversion of "%1" could not be started.': 'Die Umwandlung von „%1“ konnte nicht gestartet werden.',
}
# The editors.
GERMAN['MvVideoEditDialog'] = dict(SAVE_QUESTION, **{
  'Edit': 'Bearbeiten', 'Restore All': 'Alles zurücksetzen', 'Apply': 'Übernehmen', 'Close': 'Schließen',
})
GERMAN['MvVideoEditor'] = dict(EDIT_PLAYER, **EFFECTS, **{
  'Apply to all': 'Auf alle anwenden', 'Trim': 'Schnitt', 'Start Time:': 'Anfangszeit:', 'End Time:': 'Endzeit:',
  'Select Length:': 'Gewählte Länge:',
})
GERMAN['MvVideoEditorEx'] = dict(PLAYER, **EFFECTS, **{
  '3D': '3D', 'Audio': 'Audio', 'Enable 3D Settings': '3D-Einstellungen einschalten',
  'Anaglyph': 'Anaglyphe', 'Split Screen': 'Geteilter Bildschirm',
  'Side by Side(Half-Width)': 'Nebeneinander (halbe Breite)', 'Side by Side(Full)': 'Nebeneinander (volle Breite)',
  'Top and Bottom(Half-Height)': 'Übereinander (halbe Höhe)', 'Top and Bottom(Full)': 'Übereinander (volle Höhe)',
  'Depth:': 'Tiefe:', 'Switch Left Right': 'Links und rechts tauschen',
  'Crop Area Size:': 'Größe des Zuschnittbereichs:', 'X': 'X', 'Position of Crop Area:': 'Position des Zuschnittbereichs:',
  'Left Margin:': 'Linker Rand:', 'Top Margin:': 'Oberer Rand:', 'Watermark Area:': 'Wasserzeichenbereich:',
  'Info': 'Info', 'Resolution:': 'Auflösung:', 'Aspect Ratio:': 'Seitenverhältnis:', 'Channels:': 'Kanäle:',
  'Output': 'Ausgabe', 'Left/Right Eye Size: 1920*1080': 'Größe linkes/rechtes Auge: 1920*1080',
  'Left/Right Eye Size:': 'Größe linkes/rechtes Auge:',
  'Apply to All': 'Auf alle anwenden', 'Restore Defaults': 'Standard wiederherstellen',
  'Red/cyan anaglyph, monochrome': 'Rot/Cyan-Anaglyphe, einfarbig',
  'Red/cyan anaglyph, half color': 'Rot/Cyan-Anaglyphe, halbe Farbe',
  'Red/cyan anaglyph, full color': 'Rot/Cyan-Anaglyphe, volle Farbe',
  'Red/cyan anaglyph, high quality Dubois': 'Rot/Cyan-Anaglyphe, hohe Qualität (Dubois)',
  'Green/magenta anaglyph, monochrome': 'Grün/Magenta-Anaglyphe, einfarbig',
  'Green/magenta anaglyph, half color': 'Grün/Magenta-Anaglyphe, halbe Farbe',
  'Green/magenta anaglyph, full color': 'Grün/Magenta-Anaglyphe, volle Farbe',
  'Amber/blue anaglyph, monochrome': 'Bernstein/Blau-Anaglyphe, einfarbig',
  'Amber/blue anaglyph, half color': 'Bernstein/Blau-Anaglyphe, halbe Farbe',
  'Amber/blue anaglyph, full color': 'Bernstein/Blau-Anaglyphe, volle Farbe',
  'This item cannot be edited.': 'Dieser Eintrag kann nicht bearbeitet werden.',
  'The source file "%1" cannot be found. It may have been moved, renamed or deleted, so the item cannot be edited.': 'Die Quelldatei „%1“ wurde nicht gefunden. Sie wurde vielleicht verschoben, umbenannt oder gelöscht, daher kann der Eintrag nicht bearbeitet werden.',
  'There is no item to edit.': 'Es gibt keinen Eintrag zum Bearbeiten.',
  'Edit': 'Bearbeiten',
  'Are you sure you want to apply the settings to all items?': 'Möchten Sie die Einstellungen wirklich auf alle Einträge anwenden?',
  'The file "%1" cannot be loaded as a picture. Please choose another picture.': 'Die Datei „%1“ kann nicht als Bild geladen werden. Bitte wählen Sie ein anderes Bild.',
})
GERMAN['MvVideoItemPropertyDlg'] = dict(RESULT_LIST, **{
  'Properties': 'Eigenschaften', 'Video Information': 'Videoinformationen', 'Audio Information': 'Audioinformationen',
  'Encoder:': 'Encoder:', 'N/A': 'k. A.', 'Resolution:': 'Auflösung:', 'Aspect Ratio:': 'Seitenverhältnis:',
  'Frame Rate:': 'Bildrate:', 'Video Bitrate:': 'Videobitrate:', 'Sample Rate:': 'Abtastrate:',
  'Channels:': 'Kanäle:', 'Audio Bitrate:': 'Audiobitrate:',
})
GERMAN['MvVideoModel'].update({
  'Clip-%1': 'Schnitt-%1', 'Merge': 'Zusammengefügt', 'Merge(%1)': 'Zusammengefügt(%1)',
  'Can not read Blu-ray Drive correctly, load Blu-ray Failed.\nPlease check your Blu-ray Drive and make sure your computer can identify it, then load again.': DISC_LOADING['Can not read Blu-ray Drive correctly, load Blu-ray Failed.\nPlease check your Blu-ray Drive and make sure your computer can identify it, then load again.'],
  'Unable to connect network, load Blu-ray Failed.\nPlease check your network connection and try to load again.': 'Keine Verbindung zum Netzwerk; das Laden der Blu-ray ist fehlgeschlagen.\nBitte prüfen Sie die Netzwerkverbindung und laden Sie erneut.',
  'There is a new version, please update the software.\nDownload the latest version now?': 'Es gibt eine neue Version; bitte aktualisieren Sie die Software.\nDie neueste Version jetzt herunterladen?',
  'The selected profile in the group of Final Cut Pro requires FCP 6(or above version) installed, otherwise the converted files will have audio only without image. If you have installed FCP X and still appear this message, you need to install the ProAppsQTCodecs.dmg. Please download from:%1<br />Are you sure to continue converting?': 'Das gewählte Profil der Gruppe Final Cut Pro setzt ein installiertes FCP 6 (oder neuer) voraus, sonst haben die umgewandelten Dateien nur Ton und kein Bild. Wenn FCP X installiert ist und diese Meldung trotzdem erscheint, müssen Sie ProAppsQTCodecs.dmg installieren. Bitte herunterladen von:%1<br />Möchten Sie die Umwandlung wirklich fortsetzen?',
})
GERMAN['raichMessageBox'] = {
  'Failed to load Blu-ray, please try the following solutions:': 'Die Blu-ray konnte nicht geladen werden. Bitte versuchen Sie diese Lösungen:',
  '1. Blu-ray Drive can not be read correctly, please make sure the Blu-ray Drive connection and your computer can identify it correctly.': '1. Das Blu-ray-Laufwerk kann nicht richtig gelesen werden. Bitte prüfen Sie, ob das Blu-ray-Laufwerk angeschlossen ist und der Computer es richtig erkennt.',
  '2. Blu-ray disc may be damaged, please check out.': '2. Die Blu-ray ist vielleicht beschädigt; bitte prüfen Sie sie.',
  '3. Blu-ray movie maybe the new Blu-ray version, please contact our support team for help.': '3. Der Blu-ray-Film hat vielleicht eine neue Blu-ray-Version; bitte wenden Sie sich an unser Support-Team.',
  'Contact Us': 'Kontakt', 'Cancel': 'Abbrechen',
}
# Every Alt key once in each window and in each menu: the window's buttons, labels and tabs
# share their keys with the menu bar's titles.
GERMAN['MvConverterWindow'].update({
  'Apply to &All': 'Für a&lle', 'Conve&rt': 'U&mwandeln', 'Mo&ve to Top': 'Ganz nach &oben',
  'Add &Output': 'Ausgabe h&inzufügen', 'Files to convert': 'Dateien zum Umwandeln',
})
GERMAN['MvConversionPanel'].update({
  'Pa&use': 'Anhal&ten', 'File&s': 'Date&ien', 'S&kip': 'Au&slassen', 'Convert Aga&in': '&Erneut umwandeln',
  'Lo&g': 'Protok&oll', 'Files of the conversion': 'Dateien der Umwandlung',
  'Conversion log': 'Protokoll der Umwandlung',
})
GERMAN['MvOutputFolderBar'].update({'&Output folder:': 'Aus&gabe:', 'Ope&n': 'Öffne&n'})
GERMAN['MvPropertiesController'].update({'&Properties...': 'Ei&genschaften …'})
GERMAN['MvEditController'].update({'&Edit...': 'Bearbei&ten …'})
GERMAN['MvQuickEditController'].update({'&Quick Edit...': 'Sc&hnellbearbeitung …'})
GERMAN['MvSubtitleController'] = {'&Subtitles': 'Unte&rtitel'}
GERMAN['MvVideoControlBar'] = dict(PLAYER, **{'Position': 'Position', 'Volume': 'Lautstärke'})
GERMAN['MvVideoPlayer'] = dict(PLAYER, **{'Preview position': 'Position der Vorschau',
                                          'Preview volume': 'Lautstärke der Vorschau'})
# Where a file or folder is when nothing could open it.
GERMAN['MvLocationDialog'] = {
  'Location': 'Ort', '&Copy': '&Kopieren',
  'Copy the location, to paste it into a file manager or a terminal': 'Den Ort kopieren, um ihn in eine Dateiverwaltung oder ein Terminal einzufügen',
}
GERMAN['MvConversionOptions'].update({
  'Open Log': 'Protokoll öffnen',
  'No program was found to show the log. It is here:': 'Es wurde kein Programm gefunden, das das Protokoll zeigt. Es liegt hier:',
})
GERMAN['MvOutputFolderBar'].update({
  'No program was found to show the folder. It is here:': 'Es wurde kein Programm gefunden, das den Ordner zeigt. Er liegt hier:',
})
# Disc tracks and chapters.
GERMAN['BluRaySource'] = {'Chapter %1': 'Kapitel %1'}
GERMAN['DvdTitleSource'] = {
  'Audio description': 'Audiodeskription', "Director's commentary": 'Kommentar des Regisseurs',
  "Second director's commentary": 'Zweiter Kommentar des Regisseurs', 'Chapter %1': 'Kapitel %1',
}
# Files that are not what they claim to be.
GERMAN['CueSheetReader'].update({
  'The sheet is not a regular file (a pipe, device or folder).': 'Das CUE-Sheet ist keine gewöhnliche Datei (sondern eine Pipe, ein Gerät oder ein Ordner).',
})
GERMAN['JoRegularFile'] = {
  '"%1" is a folder, not a file.': '„%1“ ist ein Ordner, keine Datei.',
  '"%1" is a pipe or socket, not a file.': '„%1“ ist eine Pipe oder ein Socket, keine Datei.',
  '"%1" is a device, not a file.': '„%1“ ist ein Gerät, keine Datei.',
  '"%1" cannot be read: %2': '„%1“ kann nicht gelesen werden: %2',
}
GERMAN['JoSettings'].update({
  'The settings could not be saved to the file "%1": %2\nChanges made now last only until the program ends.': 'Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden: %2\nÄnderungen, die Sie jetzt vornehmen, gelten nur, bis das Programm beendet wird.',
})
GERMAN['MvLoadFilesThread'].update({
  'The file name is not valid text; rename the file to add it.': 'Der Dateiname ist kein gültiger Text; benennen Sie die Datei um, um sie hinzuzufügen.',
})
# Subtitles: burned in, kept or left out.
NO_BURN = {'%1 No subtitles are burned in.': '%1 Es werden keine Untertitel eingebrannt.'}
GERMAN['MediaConvertJob'].update(NO_BURN)
GERMAN['MediaPreviewSession'].update(NO_BURN)
GERMAN['MediaFilterGraph'].update({'Could not set up the subtitles: %1': 'Die Untertitel konnten nicht eingerichtet werden: %1'})
GERMAN['MediaStreamCopy'].update({'subtitles are burned into it': 'es erhält eingebrannte Untertitel'})
GERMAN['MediaSubtitleBurn'] = {
  'The subtitle file to burn into "%1" is not there any more; no subtitles are burned in.': 'Die Untertiteldatei, die in „%1“ eingebrannt werden soll, ist nicht mehr vorhanden; es werden keine Untertitel eingebrannt.',
  'The subtitles of "%1" are burned into the picture.': 'Die Untertitel von „%1“ werden ins Bild eingebrannt.',
  '"%1" has no subtitle stream %2; no subtitles are burned in.': '„%1“ hat keinen Untertitel-Datenstrom %2; es werden keine Untertitel eingebrannt.',
  'Subtitle stream %1 (%2) marks nothing as forced; no subtitles are burned in.': 'Untertitel-Datenstrom %1 (%2) kennzeichnet nichts als erzwungen; es werden keine Untertitel eingebrannt.',
  'Subtitle stream %1 (%2) cannot be burned in.': 'Untertitel-Datenstrom %1 (%2) kann nicht eingebrannt werden.',
  'The forced subtitles of stream %1 (%2) are burned into the picture.': 'Die erzwungenen Untertitel des Datenstroms %1 (%2) werden ins Bild eingebrannt.',
  'Subtitle stream %1 (%2) is burned into the picture.': 'Untertitel-Datenstrom %1 (%2) wird ins Bild eingebrannt.',
}
GERMAN['MediaSubtitlePictures'] = {
  'No decoder for the subtitle stream %1 (%2).': 'Kein Decoder für den Untertitel-Datenstrom %1 (%2).',
  'The subtitle stream %1 cannot be decoded: %2': 'Der Untertitel-Datenstrom %1 kann nicht dekodiert werden: %2',
  'The subtitle stream %1 cannot be read.': 'Der Untertitel-Datenstrom %1 kann nicht gelesen werden.',
}
GERMAN['MvSubtitleController'].update({
  'No item with subtitles is selected': 'Kein Eintrag mit Untertiteln ausgewählt',
  'Keep the subtitle tracks': 'Die Untertitelspuren behalten', 'No subtitles': 'Keine Untertitel',
  'track %1': 'Spur %1', 'track %1 (%2)': 'Spur %1 (%2)', 'Burn in %1': '%1 einbrennen',
  'Burn in the forced subtitles of %1': 'Die erzwungenen Untertitel von %1 einbrennen',
  'Burn in "%1"': '„%1“ einbrennen',
  'Keep, leave out or burn in the subtitles of the current item': 'Die Untertitel des aktuellen Eintrags behalten, weglassen oder einbrennen',
})
# What the output plan keeps, leaves out and changes.
GERMAN['MediaOutputPlan'].update({
  'Audio track %1 (%2) is left out: the disc does not list it.': 'Audiospur %1 (%2) wird weggelassen: Die Disc führt sie nicht auf.',
  'Subtitle stream %1 (%2) is left out: %3.': 'Untertitel-Datenstrom %1 (%2) wird weggelassen: %3.',
  'the item keeps no subtitles': 'der Eintrag behält keine Untertitel',
  'the %1 format holds no subtitle tracks': 'das Format %1 kann keine Untertitelspuren aufnehmen',
  'its coding is not known': 'seine Kodierung ist unbekannt',
  'the %1 format holds text subtitles only, not pictures': 'das Format %1 kann nur Textuntertitel aufnehmen, keine Bilder',
  'this machine cannot code it into what the %1 format holds': 'dieser Computer kann ihn nicht in etwas kodieren, das das Format %1 aufnehmen kann',
  'The AV1 encoder takes pictures of at least %1x%1 pixels; this output is %2x%3. Choose a larger output size or another profile.': 'Der AV1-Encoder verarbeitet Bilder ab %1x%1 Pixeln; diese Ausgabe hat %2x%3. Wählen Sie eine größere Ausgabegröße oder ein anderes Profil.',
  'The %1 video is tone-mapped to BT.709 for the %2-bit output.': 'Das %1-Video wird für die %2-Bit-Ausgabe per Tone-Mapping auf BT.709 umgesetzt.',
  'The %1 video is kept as %1; it has no mastering display or content light level.': 'Das %1-Video bleibt %1; es hat keine Angaben zu Mastering-Display oder Content Light Level.',
  'The %1 video is kept as %1 with its mastering display and content light level.': 'Das %1-Video bleibt %1, mit seinen Angaben zu Mastering-Display und Content Light Level.',
})
GERMAN['MediaOutputWriter'].update({
  "The output options name \"%1\", outside the output's folder; a muxer writes its further files only beside the output.": 'Die Ausgabeoptionen nennen „%1“ außerhalb des Ordners der Ausgabe; ein Muxer schreibt seine weiteren Dateien nur neben die Ausgabe.',
})
GERMAN['MediaEncoderOptions'].update({
  'The extra option "%1" makes the encoder write a file of its own; the option "-%2" is not allowed.': 'Die zusätzliche Option „%1“ lässt den Encoder eine eigene Datei schreiben; die Option „-%2“ ist nicht erlaubt.',
  'The extra option "%1" makes the encoder open a file of its own ("%2"); the option "-%3" is not allowed with it.': 'Die zusätzliche Option „%1“ lässt den Encoder eine eigene Datei öffnen („%2“); die Option „-%3“ ist damit nicht erlaubt.',
  'The extra option "%1" names a key file; the option "-%2" is not allowed.': 'Die zusätzliche Option „%1“ nennt eine Schlüsseldatei; die Option „-%2“ ist nicht erlaubt.',
  "The extra option \"%1\" names a file outside the output's folder; the option \"-%2\" takes a plain file name only.": 'Die zusätzliche Option „%1“ nennt eine Datei außerhalb des Ordners der Ausgabe; die Option „-%2“ nimmt nur einen einfachen Dateinamen.',
})
GERMAN['MvMediaInputItem'].update({
  'The profile copies the streams, but the video is re-encoded for the 3D setting.': 'Das Profil kopiert die Datenströme, aber das Video wird für die 3D-Einstellung neu kodiert.',
})
# Finding the black borders.
GERMAN['MediaCropDetector'] = dict(OUT_OF_MEMORY, **{
  '"%1" has no picture.': '„%1“ hat kein Bild.',
  'No picture of "%1" could be decoded.': 'Kein Bild von „%1“ konnte dekodiert werden.',
  'Every picture of "%1" looked at is black: there is no picture to find borders around.': 'Jedes untersuchte Bild von „%1“ ist schwarz: Es gibt kein Bild, um das Ränder gefunden werden könnten.',
})
DETECT = {
  'Detect': 'Erkennen',
  'Finds the black borders around the picture and sets the crop area inside them': 'Findet die schwarzen Ränder um das Bild und legt den Zuschnittbereich innerhalb davon fest',
}
GERMAN['MvVideoEditor'].update(DETECT)
GERMAN['MvVideoEditorEx'].update(DETECT)
# The editors' pages, each in its own context now.
GERMAN['MvCropPage'] = {key: EFFECTS[key] for key in ('Letterbox', 'Medium', 'Pan & Scan', 'Full', 'Original', 'Crop area')}
GERMAN['MvCropPage'].update({
  'Detect': 'Erkennen',
  'The black borders could not be found. %1': 'Die schwarzen Ränder konnten nicht gefunden werden. %1',
})
GERMAN['MvWatermarkPage'] = {key: EFFECTS[key] for key in (
  'Watermark', 'All Supported Images', 'JPEG Images', 'PNG Images', 'BMP Images', 'GIF Images', 'TIF Images',
  'TGA Images', 'Select Picture',
  'The watermark text could not be written to the picture file "%1". The text watermark is not applied.')}
GERMAN['MvWatermarkPage']['The file "%1" cannot be loaded as a picture. Please choose another picture.'] = GERMAN['MvVideoEditorEx']['The file "%1" cannot be loaded as a picture. Please choose another picture.']
GERMAN['Mv3DPage'] = {key: value for key, value in GERMAN['MvVideoEditorEx'].items() if 'anaglyph,' in key}
# The conversion of one task.
GERMAN['MvConvertTask'] = {key: GERMAN['MvVideoConverter'][key] for key in (
  '"%1" has nothing to convert.', 'The conversion of "%1" could not be started.')}
# Notifications and the end of a batch.
GERMAN['MvConverterWindow'].update({
  'A file failed to convert': 'Eine Datei konnte nicht umgewandelt werden', '%1: %2': '%1: %2',
  'Files are being converted': 'Dateien werden umgewandelt',
  'The conversion was canceled: %1 converted, %2 failed, %3 skipped.': 'Die Umwandlung wurde abgebrochen: %1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.',
  'The conversion has ended: %1 converted, %2 failed, %3 skipped.': 'Die Umwandlung ist beendet: %1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.',
  'Conversion canceled': 'Umwandlung abgebrochen', 'Conversion finished': 'Umwandlung beendet',
  '%1 converted, %2 failed, %3 skipped.': '%1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.',
  'and %n more': ['und %n weitere', 'und %n weitere'], 'Failed:': 'Fehlgeschlagen:',
})
GERMAN['MvWhenDone'] = {
  'The computer will be suspended in %n second(s).': ['Der Computer wird in %n Sekunde in den Ruhezustand versetzt.', 'Der Computer wird in %n Sekunden in den Ruhezustand versetzt.'],
  'The computer will be powered off in %n second(s).': ['Der Computer wird in %n Sekunde ausgeschaltet.', 'Der Computer wird in %n Sekunden ausgeschaltet.'],
  'When done': 'Nach Abschluss', 'What happens once every file of the batch has been converted': 'Was geschieht, wenn alle Dateien des Stapels umgewandelt sind',
  'Do nothing': 'Nichts tun', 'Quit': 'Programm beenden', 'Suspend the computer': 'Computer in den Ruhezustand versetzen',
  'Power off the computer': 'Computer ausschalten',
}
GERMAN['MvWhenDoneNotice'] = {'Conversion': 'Umwandlung'}
GERMAN['MvSystemPower'] = {
  'The system refused: %1': 'Das System hat abgelehnt: %1',
  'The computer cannot be suspended from here: no login manager answers on the system bus.': 'Der Computer kann von hier aus nicht in den Ruhezustand versetzt werden: Kein Anmeldedienst antwortet auf dem Systembus.',
  'The computer cannot be powered off from here: no login manager answers on the system bus.': 'Der Computer kann von hier aus nicht ausgeschaltet werden: Kein Anmeldedienst antwortet auf dem Systembus.',
  'This computer cannot be suspended.': 'Dieser Computer kann nicht in den Ruhezustand versetzt werden.',
  'This computer cannot be powered off from here.': 'Dieser Computer kann von hier aus nicht ausgeschaltet werden.',
  'The system does not allow you to suspend the computer.': 'Das System erlaubt Ihnen nicht, den Computer in den Ruhezustand zu versetzen.',
  'The system does not allow you to power off the computer.': 'Das System erlaubt Ihnen nicht, den Computer auszuschalten.',
}
# The saved task list with discs and sheets.
GERMAN['MvTaskListSaver'].update({
  'Some rows of the saved task list "%1" cannot be read and were left out:\n%2\n\nThe file is left as it is.': 'Einige Zeilen der gespeicherten Aufgabenliste „%1“ können nicht gelesen werden und wurden weggelassen:\n%2\n\nDie Datei bleibt, wie sie ist.',
  'Some rows of the saved task list cannot be read and were left out:\n%1\n\nThe list as it was is kept as "%2".': 'Einige Zeilen der gespeicherten Aufgabenliste können nicht gelesen werden und wurden weggelassen:\n%1\n\nDie Liste, wie sie war, wird als „%2“ aufbewahrt.',
  '... and %n more file(s)': ['… und %n weitere Datei', '… und %n weitere Dateien'],
  'These files, discs or sheets of the saved task list cannot be found or read, and their rows were left out:\n%1\n\nDo you want to keep these rows for the next start, when they may be back?': 'Diese Dateien, Discs oder CUE-Sheets der gespeicherten Aufgabenliste wurden nicht gefunden oder können nicht gelesen werden, und ihre Zeilen wurden weggelassen:\n%1\n\nMöchten Sie diese Zeilen für den nächsten Start behalten, falls sie dann wieder da sind?',
  'not an object': 'kein Objekt', 'a CUE sheet without a path': 'ein CUE-Sheet ohne Pfad',
  'a disc without a path': 'eine Disc ohne Pfad', '"%1" without any row': '„%1“ ohne eine einzige Zeile',
  'none of its saved tracks is in it any more': 'keine seiner gespeicherten Spuren ist noch darin',
  'entry %1 of "%2" names no source or has no outputs': 'Eintrag %1 von „%2“ nennt keine Quelle oder hat keine Ausgaben',
})
# Disc paths.
GERMAN['MvVideoModel'].update({
  'There is no Blu-ray at "%1".': 'Unter „%1“ gibt es keine Blu-ray.',
  'Another Blu-ray is in the list already.': 'Eine andere Blu-ray ist bereits in der Liste.',
  'There is no readable DVD at "%1".': 'Unter „%1“ gibt es keine lesbare DVD.',
  'Another DVD is in the list already.': 'Eine andere DVD ist bereits in der Liste.',
  'None of the saved titles is on the disc any more.': 'Keiner der gespeicherten Titel ist noch auf der Disc.',
  "File doesn't exist.": 'Die Datei gibt es nicht.',
})
# The properties' container and stream table.
GERMAN['MvVideoItemPropertyDlg'].update({
  'Container': 'Container', 'Format:': 'Format:', 'File Size:': 'Dateigröße:', 'Overall Bitrate:': 'Gesamtbitrate:',
  'Dynamic Range:': 'Dynamikumfang:', 'Streams': 'Datenströme', '#': 'Nr.', 'Type': 'Typ', 'Codec': 'Codec',
  'Language': 'Sprache', 'Title': 'Titel', 'Details': 'Details', 'Bitrate': 'Bitrate', 'Flags': 'Merkmale',
  'Video': 'Video', 'Audio': 'Audio', 'Subtitle': 'Untertitel', 'unknown': 'unbekannt', 'default': 'Standard',
  'forced': 'erzwungen', 'cover picture': 'Titelbild', '%1 (%2 bytes)': '%1 (%2 Byte)', 'SDR': 'SDR',
  'mastering display %1 cd/m²': 'Mastering-Display %1 cd/m²', 'MaxCLL %1 cd/m²': 'MaxCLL %1 cd/m²',
})
# The converter without a window.
GERMAN['MvCliBatch'] = {
  'There is no profile "%1" (see --list-profiles).': 'Es gibt kein Profil „%1“ (siehe --list-profiles).',
  'The output folder "%1" cannot be made.': 'Der Ausgabeordner „%1“ kann nicht angelegt werden.',
  '"%1" does not exist.': '„%1“ gibt es nicht.',
  'It cannot be read.': 'Die Eingabe kann nicht gelesen werden.',
  'The disc has no title %1.': 'Die Disc hat keinen Titel %1.',
  "The sheet's tracks could not be listed.": 'Die Spuren des CUE-Sheets konnten nicht aufgelistet werden.',
  'Not a supported file format.': 'Kein unterstütztes Dateiformat.',
  'The task list cannot be read: %1': 'Die Aufgabenliste kann nicht gelesen werden: %1',
  '"%1" cannot be found or read.': '„%1“ wurde nicht gefunden oder kann nicht gelesen werden.',
  'The conversion could not be prepared.': 'Die Umwandlung konnte nicht vorbereitet werden.',
  'exists already and was left as it is': 'ist bereits vorhanden und bleibt unverändert',
  '"%1" exists already (--overwrite replaces it, --skip-existing leaves it).': '„%1“ gibt es bereits (--overwrite ersetzt die Datei, --skip-existing lässt sie, wie sie ist).',
  'The converter could not be prepared for "%1".': GERMAN['MvVideoConverter']['The converter could not be prepared for "%1".'],
  'stopped': 'angehalten', 'the conversion failed': 'die Umwandlung ist fehlgeschlagen',
}
GERMAN['MvCliOptions'] = {
  'The option %1 needs a value.': 'Die Option %1 braucht einen Wert.',
  '--title takes a title number from 1, not "%1".': '--title nimmt eine Titelnummer ab 1, nicht „%1“.',
  '--jobs takes a count from 1, not "%1".': '--jobs nimmt eine Anzahl ab 1, nicht „%1“.',
  'Unknown option %1 (see --help).': 'Unbekannte Option %1 (siehe --help).',
  'No profile given: name one with --profile (see --list-profiles).': 'Kein Profil angegeben: Nennen Sie eines mit --profile (siehe --list-profiles).',
  'No output folder given: name one with --output-dir.': 'Kein Ausgabeordner angegeben: Nennen Sie einen mit --output-dir.',
  'Nothing to convert: name files, folders, discs or --task-list.': 'Nichts umzuwandeln: Nennen Sie Dateien, Ordner, Discs oder --task-list.',
  '--skip-existing and --overwrite exclude each other.': '--skip-existing und --overwrite schließen einander aus.',
  '--shard takes K/N with 1 <= K <= N, not "%1".': '--shard nimmt K/N mit 1 <= K <= N, nicht „%1“.',
  'Usage: mvconvert --list-profiles\n'
  '       mvconvert -p|--profile NAME -o|--output-dir DIR [options] INPUT...\n'
  '\n'
  'Converts files, folders (walked with their subfolders), CUE sheets, DVD and\n'
  'Blu-ray folders or images, and saved task lists, without a window.\n'
  '\n'
  'Options:\n'
  '  -p, --profile NAME     the profile every input is converted with\n'
  '  -o, --output-dir DIR   the folder the outputs are written to\n'
  '  --task-list FILE       converts a task list saved by the window, as it would\n'
  '  --title N              only title (or playlist) N of each disc\n'
  '  --shard K/N            only the K-th of N equal shares of the sorted inputs\n'
  '  -j, --jobs N           N files at once (default: automatic, as the window)\n'
  '  --skip-existing        leaves outputs that exist already as they are\n'
  '  --overwrite            replaces outputs that exist already\n'
  '  --json                 one JSON object per line on standard output\n'
  '  --name-template TEXT   names the outputs from fields of their sources:\n'
  '                         {name} (the default), {title}, {track} ({track:02}\n'
  '                         pads to two digits), {artist}, {album}, {date},\n'
  '                         {profile}, {width}, {height}; {{ and }} are braces\n'
  '  --keep-mtime           gives each output its source\'s modification time\n'
  '  --keep-smaller-source  removes an output that came out bigger than its\n'
  '                         source, which is then counted as skipped\n'
  '  --list-profiles        lists the profile names, and ends\n'
  '  -h, --help             shows this text\n'
  '  -v, --version          shows the version\n'
  '\n'
  'Exit status: 0 when every input converted, 1 when any failed, 2 for bad\n'
  'arguments.\n':
  'Aufruf: mvconvert --list-profiles\n'
  '        mvconvert -p|--profile NAME -o|--output-dir ORDNER [Optionen] EINGABE ...\n'
  '\n'
  'Wandelt Dateien, Ordner (samt ihren Unterordnern), CUE-Sheets, DVD- und\n'
  'Blu-ray-Ordner oder -Abbilder und gespeicherte Aufgabenlisten ohne Fenster um.\n'
  '\n'
  'Optionen:\n'
  '  -p, --profile NAME       das Profil, mit dem jede Eingabe umgewandelt wird\n'
  '  -o, --output-dir ORDNER  der Ordner, in den die Ausgaben geschrieben werden\n'
  '  --task-list DATEI        wandelt eine vom Fenster gespeicherte Aufgabenliste\n'
  '                           so um, wie das Fenster es täte\n'
  '  --title N                nur Titel (oder Wiedergabeliste) N jeder Disc\n'
  '  --shard K/N              nur den K-ten von N gleichen Teilen der sortierten\n'
  '                           Eingaben\n'
  '  -j, --jobs N             N Dateien gleichzeitig (Standard: automatisch, wie\n'
  '                           das Fenster)\n'
  '  --skip-existing          lässt vorhandene Ausgaben, wie sie sind\n'
  '  --overwrite              ersetzt vorhandene Ausgaben\n'
  '  --json                   ein JSON-Objekt pro Zeile auf der Standardausgabe\n'
  '  --name-template TEXT     benennt die Ausgaben nach Feldern ihrer Quellen:\n'
  '                           {name} (Standard), {title}, {track} ({track:02}\n'
  '                           füllt auf zwei Stellen auf), {artist}, {album},\n'
  '                           {date}, {profile}, {width}, {height}; {{ und }}\n'
  '                           stehen für geschweifte Klammern\n'
  '  --keep-mtime             gibt jeder Ausgabe die Änderungszeit ihrer Quelle\n'
  '  --keep-smaller-source    entfernt eine Ausgabe, die größer als ihre Quelle\n'
  '                           wurde; sie zählt dann als ausgelassen\n'
  '  --list-profiles          listet die Profilnamen auf und endet\n'
  '  -h, --help               zeigt diesen Text\n'
  '  -v, --version            zeigt die Version\n'
  '\n'
  'Rückgabewert: 0, wenn jede Eingabe umgewandelt wurde, 1, wenn eine\n'
  'fehlgeschlagen ist, 2 bei ungültigen Argumenten.\n',
}
GERMAN['MvCliReport'] = {
  '[%1/%2] converting "%3" to "%4"': '[%1/%2] „%3“ wird in „%4“ umgewandelt',
  '[%1] %2%': '[%1] %2 %', 'done: %1': 'fertig: %1', 'done: %1 (%2)': 'fertig: %1 (%2)',
  'skipped: %1 (%2)': 'ausgelassen: %1 (%2)', 'failed: %1: %2': 'fehlgeschlagen: %1: %2',
  'Stopped: %1 converted, %2 failed, %3 skipped.': 'Angehalten: %1 umgewandelt, %2 fehlgeschlagen, %3 ausgelassen.',
  '%1 converted, %2 failed, %3 skipped.': GERMAN['MvConverterWindow']['%1 converted, %2 failed, %3 skipped.'],
}
GERMAN['main']['SIGINT and SIGTERM cannot be caught.'] = 'SIGINT und SIGTERM können nicht abgefangen werden.'
# Opening discs and their titles.
GERMAN['BluRayDisc'] = {
  'The Blu-ray "%1" does not exist.': 'Die Blu-ray „%1“ gibt es nicht.',
  '"%1" cannot be opened as a Blu-ray.': '„%1“ kann nicht als Blu-ray geöffnet werden.',
  '"%1" holds no Blu-ray structure.': '„%1“ enthält keine Blu-ray-Struktur.',
  'The clip information %1 cannot be read.': 'Die Clip-Information %1 kann nicht gelesen werden.',
  'The clip information %1 is damaged.': 'Die Clip-Information %1 ist beschädigt.',
}
GERMAN['BluRaySource'].update({
  'The Blu-ray "%1" has no playlist %2.': 'Die Blu-ray „%1“ hat keine Wiedergabeliste %2.',
  'The playlist %1 of the Blu-ray "%2" cannot be played.': 'Die Wiedergabeliste %1 der Blu-ray „%2“ kann nicht abgespielt werden.',
  'The stream file %1 of the Blu-ray "%2" cannot be opened.': 'Die Stream-Datei %1 der Blu-ray „%2“ kann nicht geöffnet werden.',
  'Out of memory while opening a Blu-ray source.': 'Nicht genug Arbeitsspeicher beim Öffnen einer Blu-ray-Quelle.',
  '"%1" is not a Blu-ray playlist or stream file.': '„%1“ ist keine Wiedergabeliste und keine Stream-Datei einer Blu-ray.',
})
GERMAN['DvdDisc'] = {
  'There is no DVD disc at "%1".': 'Unter „%1“ gibt es keine DVD.',
  '"%1" does not open as a DVD.': '„%1“ lässt sich nicht als DVD öffnen.',
  'The disc structure of "%1" (VIDEO_TS.IFO) does not read.': 'Die Disc-Struktur von „%1“ (VIDEO_TS.IFO) kann nicht gelesen werden.',
  'The DVD has no title %1.': 'Die DVD hat keinen Titel %1.',
  'The title set %1 of the DVD does not read.': 'Das Titelset %1 der DVD kann nicht gelesen werden.',
  'Title %1 is not in its title set.': 'Titel %1 ist nicht in seinem Titelset.',
  'Title %1 has no cells to play.': 'Titel %1 hat keine abspielbaren Zellen.',
}
GERMAN['DvdTitleSource'].update(OUT_OF_MEMORY, **{
  '"%1" is not a DVD title or chapter path.': '„%1“ ist kein Pfad eines DVD-Titels oder -Kapitels.',
  'Title %1 of the DVD has no chapter %2.': 'Titel %1 der DVD hat kein Kapitel %2.',
  'The video files of title %1 do not open.': 'Die Videodateien von Titel %1 lassen sich nicht öffnen.',
  'Title %1 points past the end of its video files.': 'Titel %1 verweist über das Ende seiner Videodateien hinaus.',
})
GERMAN['MediaDiscSource'] = {'"%1" is not a disc source.': '„%1“ ist keine Disc-Quelle.'}
GERMAN.setdefault('MediaEncoderOptions', {}).update({
    'Extra option "-metadata %1" names no tag and was ignored.':
        'Die Zusatzoption „-metadata %1“ nennt kein Metadatenfeld und wurde übergangen.',
})
GERMAN.setdefault('MvConversionController', {}).update({
    '"%1" came out bigger than its source (%2 bytes against %3) and was removed; the source is kept as it is.':
        '„%1“ wurde größer als seine Quelle (%2 Byte gegenüber %3) und wurde entfernt; die Quelle bleibt, wie sie ist.',
})
GERMAN.setdefault('MvConversionLane', {}).update({
    'The modification time of "%1" could not be set to its source\'s.':
        'Die Änderungszeit von „%1“ konnte nicht auf die ihrer Quelle gesetzt werden.',
})
GERMAN.setdefault('MvConversionOptions', {}).update({
    "Keep the source's modification time": 'Änderungszeit der Quelle übernehmen',
    'Give each finished output the modification time of the file it was converted from':
        'Jeder fertigen Ausgabe die Änderungszeit der Datei geben, aus der sie umgewandelt wurde',
    'Keep the source when the output is bigger': 'Quelle behalten, wenn die Ausgabe größer ist',
    'Remove an output that came out bigger than the file it was converted from, and count it as skipped':
        'Eine Ausgabe, die größer als ihre Quelldatei wurde, entfernen und als übersprungen zählen',
})
GERMAN['MvConverterWindow'].update({
    'The last conversion did not finish: %n files were not converted:':
        ['Die letzte Umwandlung wurde nicht beendet: %n Datei wurde nicht umgewandelt:',
         'Die letzte Umwandlung wurde nicht beendet: %n Dateien wurden nicht umgewandelt:'],
    'Do you want to convert them now?': 'Möchten Sie sie jetzt umwandeln?',
})
# Damaged disc structures, found before a disc reader is let at them.
GERMAN['DiscStructureCheck'] = {
  'The title table of %1 runs past the end of the file.': 'Die Titeltabelle von %1 reicht über das Ende der Datei hinaus.',
  'The title table of %1 lists no titles.': 'Die Titeltabelle von %1 führt keine Titel auf.',
  'The title table of %1 lists %2 titles but holds %3.': 'Die Titeltabelle von %1 nennt %2 Titel, enthält aber %3.',
  'A table of %1 runs past the end of the file.': 'Eine Tabelle von %1 reicht über das Ende der Datei hinaus.',
  'Title %1 of %2 names title set %3, which the disc does not have.': 'Titel %1 von %2 nennt das Titelset %3, das die Disc nicht hat.',
  '%1 has no program chain table.': '%1 hat keine Programmkettentabelle.',
  # Fills "The %1 of %2 runs past the end of the file." and "does not fit in its %3.": both tables are feminine.
  'program chain table': 'Programmkettentabelle', 'menu table': 'Menütabelle',
  '%1 has no chapter table.': '%1 hat keine Kapiteltabelle.',
  'The chapter table of %1 runs past the end of the file.': 'Die Kapiteltabelle von %1 reicht über das Ende der Datei hinaus.',
  'The chapter table of %1 lists %2 titles but holds %3.': 'Die Kapiteltabelle von %1 nennt %2 Titel, enthält aber %3.',
  'The chapters of title %1 in %2 lie outside their table.': 'Die Kapitel von Titel %1 in %2 liegen außerhalb ihrer Tabelle.',
  'The %1 of %2 runs past the end of the file.': 'Die %1 von %2 reicht über das Ende der Datei hinaus.',
  '%1 claims %2 program chains but holds %3.': '%1 gibt %2 Programmketten an, enthält aber %3.',
  'Program chain %1 of %2 does not fit in its %3.': 'Programmkette %1 von %2 passt nicht in ihre %3.',
  'The menu table of %1 runs past the end of the file.': 'Die Menütabelle von %1 reicht über das Ende der Datei hinaus.',
  'The menu table of %1 lists %2 languages but holds %3.': 'Die Menütabelle von %1 nennt %2 Sprachen, enthält aber %3.',
  'The menus of language %1 in %2 lie outside their table.': 'Die Menüs der Sprache %1 in %2 liegen außerhalb ihrer Tabelle.',
  'The playlist %1 points past its own end.': 'Die Wiedergabeliste %1 verweist über ihr eigenes Ende hinaus.',
  'The playlist %1 has no play items.': 'Die Wiedergabeliste %1 hat keine Wiedergabeelemente.',
  'The playlist %1 lists %2 play items but holds %3.': 'Die Wiedergabeliste %1 nennt %2 Wiedergabeelemente, enthält aber %3.',
  'The playlist %1 lists more marks than it holds.': 'Die Wiedergabeliste %1 nennt mehr Marken, als sie enthält.',
  'A mark of the playlist %1 lies in a play item it does not have.': 'Eine Marke der Wiedergabeliste %1 liegt in einem Wiedergabeelement, das sie nicht hat.',
  'A section of the clip information %1 runs past the end of the file.': 'Ein Abschnitt der Clip-Information %1 reicht über das Ende der Datei hinaus.',
  "The clip information %1 counts %2 packets, more than its stream file's %3.": 'Die Clip-Information %1 zählt %2 Pakete, mehr als die %3 ihrer Stream-Datei.',
  'The clip information %1 has no usable entry point map.': 'Die Clip-Information %1 hat keine verwendbare Einstiegspunkttabelle.',
  'The entry point map of %1 lists more entries than it holds.': 'Die Einstiegspunkttabelle von %1 nennt mehr Einträge, als sie enthält.',
  'The entry point map of %1 points past its entries or its packets.': 'Die Einstiegspunkttabelle von %1 verweist über ihre Einträge oder ihre Pakete hinaus.',
}
GERMAN['DvdDisc'].update({
  'VIDEO_TS.IFO and its backup are cut short or do not read.': 'VIDEO_TS.IFO und die zugehörige Sicherungskopie sind unvollständig oder nicht lesbar.',
  '%1 and its backup are cut short or do not read.': '%1 und die zugehörige Sicherungskopie sind unvollständig oder nicht lesbar.',
})
GERMAN['MvDiscGuard'] = {
  'This disc is damaged and cannot be read.': 'Diese Disc ist beschädigt und kann nicht gelesen werden.',
  'The disc reader %1 does not start.': 'Das Disc-Leseprogramm %1 startet nicht.',
  'Reading it stopped answering for %1 seconds.': 'Beim Lesen kam %1 Sekunden lang keine Antwort mehr.',
  'Reading it ended the disc reader (signal %1).': 'Das Lesen hat das Disc-Leseprogramm beendet (Signal %1).',
  'Reading it ended the disc reader (exit code %1).': 'Das Lesen hat das Disc-Leseprogramm beendet (Rückgabewert %1).',
}
GERMAN['MvLoadDVDThread']['Checking DVD...'] = 'DVD wird geprüft …'
# Frame-exact cuts of copied video; the reasons follow "because %1" in lower case.
SMART_CUT_REFUSED = {'its cut cannot be joined to copied pictures, because %1': 'sein Schnitt kann nicht an kopierte Bilder angefügt werden, denn %1'}
GERMAN['MediaConvertJob'].update(SMART_CUT_REFUSED, **{
  'The cut of "%1" is frame-exact: %2 pictures coded again, the others copied.': 'Der Schnitt von „%1“ ist bildgenau: %2 Bilder neu kodiert, die übrigen kopiert.',
  'its cut did not match the source after writing': 'sein Schnitt stimmte nach dem Schreiben nicht mit der Quelle überein',
  'The cut of "%1" did not match its source (%2): its segment is re-encoded.': 'Der Schnitt von „%1“ stimmte nicht mit seiner Quelle überein (%2): Sein Abschnitt wird neu kodiert.',
})
GERMAN['MediaCutCheck'] = {
  'the output has no pictures to compare': 'die Ausgabe hat keine Bilder zum Vergleichen',
  "the source's video cannot be read back": 'das Video der Quelle kann nicht zurückgelesen werden',
  "the output's video cannot be read back": 'das Video der Ausgabe kann nicht zurückgelesen werden',
  'the output has no picture at %1 s': 'die Ausgabe hat kein Bild bei %1 s',
  "its picture at %1 s differs from the source's at %2 s by %3": 'ihr Bild bei %1 s weicht von dem der Quelle bei %2 s um %3 ab',
}
GERMAN['MediaOutputPlan'].update(SMART_CUT_REFUSED, **{
  'the output is made to a size': 'die Ausgabe wird auf eine Zielgröße hin erstellt',
  'its loudness is normalised': 'seine Lautheit wird normalisiert',
})
GERMAN['MediaSmartCut'] = dict(OUT_OF_MEMORY, **{
  'copied %1 pictures cannot be joined to coded ones here': 'kopierte %1-Bilder können hier nicht mit neu kodierten verbunden werden',
  'there is no %1 encoder': 'es gibt keinen %1-Encoder',
  'the %1 format cannot take a coded part in a copied stream': 'das Format %1 kann keinen neu kodierten Teil in einem kopierten Datenstrom aufnehmen',
  'its pictures are interlaced': 'seine Bilder sind im Zeilensprungverfahren (interlaced)',
  'the %1 encoder cannot code its pixel format (%2)': 'der Encoder %1 kann sein Pixelformat (%2) nicht kodieren',
  'its frame rate is not known': 'seine Bildrate ist unbekannt',
  "the %1 encoder does not take the source's settings (%2)": 'der Encoder %1 nimmt die Einstellungen der Quelle (%2) nicht an',
  'No decoder for the copied video.': 'Kein Decoder für das kopierte Video.',
  'Could not open the decoder of the copied video: %1': 'Der Decoder des kopierten Videos konnte nicht geöffnet werden: %1',
  'No encoder for the cut of the copied video.': 'Kein Encoder für den Schnitt des kopierten Videos.',
  'Could not decode the copied video at its cut: %1': 'Das kopierte Video konnte an seinem Schnitt nicht dekodiert werden: %1',
  'Could not code the cut of the copied video: %1': 'Der Schnitt des kopierten Videos konnte nicht kodiert werden: %1',
})
# Pictures and sound for the editors' strips.
NO_PICTURE = {'"%1" has no picture.': '„%1“ hat kein Bild.'}
GERMAN['MediaFilmstripMaker'] = dict(OUT_OF_MEMORY, **NO_PICTURE, **{
  'No picture of "%1" could be decoded.': 'Kein Bild von „%1“ konnte dekodiert werden.',
})
GERMAN['MediaKeyFrameScan'] = dict(OUT_OF_MEMORY, **NO_PICTURE)
GERMAN['MediaWaveformMaker'] = dict(OUT_OF_MEMORY, **{'"%1" has no sound.': '„%1“ hat keinen Ton.'})
# Quality, size and loudness of an output.
GERMAN['MediaEncoderOptions'].update({
  'The target size "%1" is not a number of bytes and was ignored.': 'Die Zielgröße „%1“ ist keine Anzahl von Bytes und wurde ignoriert.',
  'The loudness "%1" is not between %2 and %3 LUFS and was ignored.': 'Die Lautheit „%1“ liegt nicht zwischen %2 und %3 LUFS und wurde ignoriert.',
  'The option "-%1 %2" is left out: the output is made to a size instead.': 'Die Option „-%1 %2“ wird weggelassen: Die Ausgabe wird stattdessen auf eine Zielgröße hin erstellt.',
})
GERMAN['MediaEstimator'] = {
  "The source's length is not known.": 'Die Länge der Quelle ist unbekannt.',
  'No folder for the samples can be made in "%1".': 'In „%1“ kann kein Ordner für die Proben angelegt werden.',
  'The output cannot be sampled.': 'Von der Ausgabe können keine Proben erstellt werden.',
  'The estimate was cancelled.': 'Die Schätzung wurde abgebrochen.',
  'The samples came out empty.': 'Die Proben sind leer geblieben.',
}
GERMAN['MediaTaskRunner'] = {
  'Measuring the loudness of the sound (EBU R128).': 'Die Lautheit des Tons wird gemessen (EBU R128).',
  'The sound is silent; its loudness is left as it is.': 'Der Ton ist stumm; seine Lautheit bleibt, wie sie ist.',
  'Measured %1 LUFS integrated, %2 LU range, %3 dBTP true peak; normalising to %4 LUFS.': 'Gemessen: %1 LUFS integriert, %2 LU Lautheitsbereich, %3 dBTP True Peak; Normalisierung auf %4 LUFS.',
  "The output has no video; its size follows from the sound's bit rate.": 'Die Ausgabe hat kein Video; ihre Größe ergibt sich aus der Bitrate des Tons.',
  "No folder for the passes' statistics can be made; the output is made to size in one pass.": 'Für die Statistik der Durchgänge kann kein Ordner angelegt werden; die Ausgabe wird in einem Durchgang auf die Zielgröße hin erstellt.',
  'First pass, for an output of %1 bytes.': 'Erster Durchgang, für eine Ausgabe von %1 Byte.',
  'Second pass, video at %1 kbit/s.': 'Zweiter Durchgang, Video mit %1 kbit/s.',
  'The output is %1 bytes; %2 were asked for.': 'Die Ausgabe hat %1 Byte; verlangt waren %2.',
  'Second pass again, video at %1 kbit/s.': 'Zweiter Durchgang noch einmal, Video mit %1 kbit/s.',
}
GERMAN['MvOutputSizeController'] = {
  'Qualit&y and Size...': '&Qualität und Größe …',
  "Choose the output's quality, bit rate or file size and its loudness, with an estimate": 'Qualität, Bitrate oder Dateigröße der Ausgabe und ihre Lautheit wählen, mit einer Schätzung',
}
GERMAN['MvOutputSizeDialog'] = {
  'Quality and Size': 'Qualität und Größe',
  '&Make the output by:': 'Ausgabe &erstellen nach:',
  "The profile's values": 'Werte des Profils', 'Quality (constant)': 'Qualität (konstant)',
  'Average bit rate': 'Mittlere Bitrate', 'File size': 'Dateigröße',
  '&Quality:': '&Qualität:',
  "The encoder's constant-quality value (CRF): lower is better and bigger": 'Der Wert des Encoders für konstante Qualität (CRF): niedriger ist besser und größer',
  '&Bit rate:': '&Bitrate:', ' kbit/s': ' kbit/s', 'File &size:': 'Datei&größe:', ' MB': ' MB',
  "The whole file's size; x264 and x265 reach it in two passes": 'Die Größe der ganzen Datei; x264 und x265 erreichen sie in zwei Durchgängen',
  '&Normalise loudness to:': 'Lautheit &normalisieren auf:', ' LUFS': ' LUFS',
  'EBU R128: the sound is measured first, then brought to this integrated loudness': 'EBU R128: Der Ton wird zuerst gemessen und dann auf diese integrierte Lautheit gebracht',
  '&Estimate': '&Schätzen',
  'Encode a few short samples with these settings: projected size, time and quality': 'Einige kurze Proben mit diesen Einstellungen kodieren: voraussichtliche Größe, Dauer und Qualität',
  'Sample picture': 'Probebild',
  'Show the s&ource': 'Q&uelle zeigen', 'Show the enco&ded sample': 'Ko&dierte Probe zeigen',
  "Flip between the source's picture and the encoded one": 'Zwischen dem Bild der Quelle und dem kodierten Bild wechseln',
  'An output of several sources cannot be estimated': 'Eine Ausgabe aus mehreren Quellen kann nicht geschätzt werden',
  'Encoding samples...': 'Proben werden kodiert …', 'No estimate: %1': 'Keine Schätzung: %1',
  'About %1 MB, converted in about %2 s; quality (SSIM) %3. From %n sample(s) of the source.':
      ['Etwa %1 MB, umgewandelt in etwa %2 s; Qualität (SSIM) %3. Aus %n Probe der Quelle.',
       'Etwa %1 MB, umgewandelt in etwa %2 s; Qualität (SSIM) %3. Aus %n Proben der Quelle.'],
}
# Naming outputs from fields of their sources; the field names stay as they are typed.
GERMAN['MvOutputFolderBar'].update({
  'Name outputs b&y:': 'Namensvo&rlage:',
  "How the outputs written to this folder are named: {name} (the source's name), {title}, {track} ({track:02} with two digits), {artist}, {album}, {date}, {profile}, {width}, {height}; {{ and }} are braces": 'Wie die Ausgaben in diesem Ordner benannt werden: {name} (der Name der Quelle), {title}, {track} ({track:02} mit zwei Stellen), {artist}, {album}, {date}, {profile}, {width}, {height}; {{ und }} stehen für geschweifte Klammern',
  '{name}': '{name}',
  'Select a row to see the name of its output.': 'Wählen Sie eine Zeile, um den Namen ihrer Ausgabe zu sehen.',
  'Selected row: %1': 'Ausgewählte Zeile: %1',
})
GERMAN['MvOutputNameTemplate'] = {
  'A "}" closes no field (write "}}" for the brace itself).': 'Ein „}“ schließt kein Feld (schreiben Sie „}}“ für die Klammer selbst).',
  'A "{" is not closed (write "{{" for the brace itself).': 'Ein „{“ wird nicht geschlossen (schreiben Sie „{{“ für die Klammer selbst).',
  'There is no field "{%1}"; the fields are %2.': 'Es gibt kein Feld „{%1}“; die Felder sind %2.',
  'Only {track}, {width} and {height} take a width, not "{%1}".': 'Nur {track}, {width} und {height} nehmen eine Breite an, nicht „{%1}“.',
  '"{%1}" needs a width from 1 to %2 after the colon, as in {track:02}.': '„{%1}“ braucht nach dem Doppelpunkt eine Breite von 1 bis %2, wie in {track:02}.',
}
GERMAN['MvCliOptions']['--name-template "%1" cannot be used: %2'] = '--name-template „%1“ kann nicht verwendet werden: %2'
GERMAN['MvCliBatch'].update({
  'came out bigger than its source (%1 bytes against %2) and was removed; the source is kept as it is': 'wurde größer als ihre Quelle (%1 Byte gegenüber %2) und wurde entfernt; die Quelle bleibt, wie sie ist',
  "its modification time could not be set to its source's": 'ihre Änderungszeit konnte nicht auf die ihrer Quelle gesetzt werden',
})
GERMAN['MvTaskListSaver']['%1: %2'] = '%1: %2'
# The keys of the previews: the letters stay, the named keys read as on a German keyboard.
GERMAN['MvConverterWindow'].update({
  '&Keyboard...': '&Tastatur …',
  'The keys that play, step and trim in the previews': 'Die Tasten zum Abspielen, Springen und Schneiden in den Vorschauen',
})
GERMAN['MvKeyboardDialog'] = {
  'Keyboard': 'Tastatur',
  'In the preview pane, the trim dialog and both editors, while none of their text or number fields has the focus:': 'In der Vorschau, im Fenster „Schneiden“ und in beiden Bearbeitungsfenstern, solange keines ihrer Text- oder Zahlenfelder den Fokus hat:',
  'Keys': 'Tasten', 'Key': 'Taste', 'Action': 'Aktion',
  'I and O act where there is a trim range: in the trim dialog and on the Quick Edit trim page.': 'I und O wirken dort, wo es einen Schnittbereich gibt: im Fenster „Schneiden“ und auf der Seite „Schnitt“ der Schnellbearbeitung.',
}
GERMAN['MvTransportKeys'] = {
  'Space': 'Leertaste', 'Play or pause': 'Abspielen oder anhalten',
  'J': 'J', 'Play backwards; again: faster': 'Rückwärts abspielen; erneut: schneller',
  'K': 'K', 'Pause': 'Anhalten',
  'L': 'L', 'Play forwards; again: faster': 'Vorwärts abspielen; erneut: schneller',
  'Left / Right': 'Links / Rechts', 'One frame back / forward': 'Ein Bild zurück / vor',
  'Shift+Left / Shift+Right': 'Shift+Links / Shift+Rechts', 'One second back / forward': 'Eine Sekunde zurück / vor',
  'Home / End': 'Pos1 / Ende', 'To the start / end': 'Zum Anfang / Ende',
  'I': 'I', 'Set the trim start at the picture shown': 'Den Schnittanfang auf das gezeigte Bild setzen',
  'O': 'O', 'Set the trim end at the picture shown': 'Das Schnittende auf das gezeigte Bild setzen',
}
GERMAN['MvTrimEditDialog'].update({
  'Snap to key frame': 'An Schlüsselbildern ausrichten',
  "Set Start, Set End and the dragged handles land on the source's key frames, where a copy without re-encoding can cut": 'Anfang, Ende und die gezogenen Griffe landen auf den Schlüsselbildern der Quelle, an denen eine Kopie ohne Neukodierung schneiden kann',
})
GERMAN['MvVideoPlayer'].update({
  'Snapshot Folder': 'Standbildordner',
  'No program was found to show the folder. It is here:': 'Es wurde kein Programm gefunden, das den Ordner zeigt. Er liegt hier:',
})
# The shipped profiles: their names are keys in the profile files, only the shown text changes.
GERMAN['MvProfileModel'].update({
  'General Video': 'Allgemeines Video',
  'MP4 Video (H.264 + AAC)': 'MP4-Video (H.264 + AAC)', 'MKV Video (H.264 + AAC)': 'MKV-Video (H.264 + AAC)',
  'Keep original (copy streams) (MP4)': 'Original behalten (Datenströme kopieren) (MP4)',
  'Keep original (copy streams) (MKV)': 'Original behalten (Datenströme kopieren) (MKV)',
  'WebM Video (VP9 + Opus)': 'WebM-Video (VP9 + Opus)',
  'MP4 Video (HEVC + AAC)': 'MP4-Video (HEVC + AAC)', 'MKV Video (HEVC + AAC)': 'MKV-Video (HEVC + AAC)',
  'MKV Video (HEVC 10-bit HDR + AAC)': 'MKV-Video (HEVC 10 Bit HDR + AAC)',
  'MKV Video (AV1 + Opus)': 'MKV-Video (AV1 + Opus)', 'WebM Video (AV1 + Opus)': 'WebM-Video (AV1 + Opus)',
  'AVI Video (MPEG-4 + MP3)': 'AVI-Video (MPEG-4 + MP3)',
  'Audio': 'Audio', 'MP3 Audio': 'MP3-Audio', 'M4A Audio (AAC)': 'M4A-Audio (AAC)',
  'FLAC Audio (Lossless)': 'FLAC-Audio (verlustfrei)', 'WAV Audio (PCM)': 'WAV-Audio (PCM)',
  'Ogg Vorbis Audio': 'Ogg-Vorbis-Audio',
  'Devices': 'Geräte',
  'Phone 720p (MP4)': 'Smartphone 720p (MP4)', 'Tablet 1080p (MP4)': 'Tablet 1080p (MP4)',
  'Web Video 480p (MP4)': 'Webvideo 480p (MP4)',
  'Phone 720p HEVC (MP4)': 'Smartphone 720p HEVC (MP4)', 'Tablet 1080p HEVC (MP4)': 'Tablet 1080p HEVC (MP4)',
  'PSP / PS3': 'PSP / PS3', 'PSP Video (MP4)': 'PSP-Video (MP4)', 'PSP AVC Video (MP4)': 'PSP-AVC-Video (MP4)',
  'PS3 Video (MP4)': 'PS3-Video (MP4)',
  '3D Video': '3D-Video', '3D Side by Side (MP4)': '3D nebeneinander (MP4)',
  '3D Side by Side, Half Width (MP4)': '3D nebeneinander, halbe Breite (MP4)',
  '3D Top and Bottom, Half Height (MP4)': '3D übereinander, halbe Höhe (MP4)',
  '3D Anaglyph Red-Cyan (MP4)': '3D-Anaglyphe Rot/Cyan (MP4)',
  'DV': 'DV', 'DV PAL (720x576, 25 fps)': 'DV PAL (720x576, 25 fps)', 'DV NTSC (720x480, 29.97 fps)': 'DV NTSC (720x480, 29,97 fps)',
  'Final Cut Pro': 'Final Cut Pro',
  'ProRes 422 (MOV)': 'ProRes 422 (MOV)', 'ProRes 422 HQ (MOV)': 'ProRes 422 HQ (MOV)',
  'ProRes 422 LT (MOV)': 'ProRes 422 LT (MOV)', 'ProRes 422 Proxy (MOV)': 'ProRes 422 Proxy (MOV)',
  'DV PAL (MOV)': 'DV PAL (MOV)', 'HDV 1080i (MOV)': 'HDV 1080i (MOV)',
  'XDCAM HD422 1080i (MOV)': 'XDCAM HD422 1080i (MOV)', 'IMX 50 (MOV)': 'IMX 50 (MOV)',
})
# Keyboard shortcuts stay as they are in every language.
SAME = {'Ctrl+O', 'Ctrl+Shift+O', 'Ctrl+Q', 'Del', 'Ctrl+Home', 'Ctrl+Up', 'Ctrl+Down', 'Ctrl+End',
        'Ctrl+M', 'Ctrl+1', 'Ctrl+2', '%1 %2',
        # So do times, sizes and pure placeholders.
        '%1', '%1x%2', '00:00:00', '100%', '%', '...'}

path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'mvconverter_de.ts')
tree = ET.parse(path)
done = 0
for context in tree.getroot().findall('context'):
    texts = GERMAN.get(context.find('name').text, {})
    for message in context.findall('message'):
        source = message.find('source').text
        german = texts.get(source, source if source in SAME else None)
        if german is None:
            continue
        translation = message.find('translation')
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop('type', None)
        if message.get('numerus') == 'yes':
            translation.text = None
            for form in (german if isinstance(german, list) else [german, german]):
                ET.SubElement(translation, 'numerusform').text = form
        else:
            translation.text = german
        done += 1
tree.write(path, encoding='utf-8', xml_declaration=True)
print(f'{done} German texts')
