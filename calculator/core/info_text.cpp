/*
 * Fills the state with three fixed German paragraphs and joins them into one text. The paragraphs
 * have to be set first, as the joined text is built from the stored copies. Each call assigns
 * afresh, so repeated calls leave the same text and do not lengthen it.
 */
#include "calculator/core/info_text.h"

namespace calculator {

void AssembleInfoText(CalculatorState& state) {
    state.infoParagraph1 =
        "Dieses Programm schrieb der derzeitige Leiter des Beispielvereins Musterstadt (BVM),\r"
        "Max Mustermann, zum Berechnen von Prismen, Zylindern und Rohren. Für die Richtigkeit\r"
        "der Daten kann keine Gewähr übernommen werden. Sie umfassen zurzeit 1234 Einträge.\r"
        "Herzlichen Dank an Erika Musterfrau für das Durchsehen und Berichtigen der Daten.";
    state.infoParagraph2 =
        "Das Programm darf kostenlos benutzt, kopiert und weitergegeben werden, solange es\r"
        "unverändert bleibt und für die Weitergabe kein Entgelt verlangt wird.";
    state.infoParagraph3 =
        "Die Daten wurden aus mehreren Quellen zusammengetragen. Als Grundlage diente das\r"
        "Beispiel-Ortsverzeichnis Musterland (BOM), ergänzt durch zahlreiche Listen aus dem\r"
        "Internet. Bei Korrekturen im Einzelnen half sehr ein Kartenwerk auf CD des Musteramts\r"
        "für Beispielvermessung, die Musterkarte Beispielland in der Version 1.0.\r"
        "\r"
        "Rückmeldungen, Korrekturen und Verbesserungsvorschläge bitte an:\r"
        "m@example.org";
    // Two carriage returns in a row leave a blank line between paragraphs, and a single one closes
    // the text.
    state.infoText =
        state.infoParagraph1 + "\r\r" + state.infoParagraph2 + "\r\r" + state.infoParagraph3 + "\r";
}

}  // namespace calculator
