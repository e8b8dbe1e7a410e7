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
 'MvLanguage': {'&Language': '&Sprache', 'System Language': 'Systemsprache'},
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
# Keyboard shortcuts stay as they are in every language.
SAME = {'Ctrl+O', 'Ctrl+Shift+O', 'Ctrl+Q', 'Del', 'Ctrl+Home', 'Ctrl+Up', 'Ctrl+Down', 'Ctrl+End',
        'Ctrl+M', 'Ctrl+1', 'Ctrl+2', '%1 %2'}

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
