/*
 * Builds the blocks of an NC program skeleton and inserts them into the current document. Each
 * builder clears g_OutputBlock and fills it line by line from the machine settings, so its block
 * must be written into a pane before the next builder runs. ProcessUGC_Click asks for the
 * material, then writes the start, the turret A end and turret B start when there are two turrets,
 * and the program end. In the two-turret view the turret B blocks go into their own pane.
 */
#include "program_skeleton.h"

#include "block_steps.h"
#include "editing/turret_view.h"
#include "frmUGC.h"
#include "machine_settings.h"
#include "material.h"
#include "platform/RichTextPane.h"
#include "process_state.h"
#include "workspace/document_slots.h"
#include "workspace/frmDocument.h"
#include "workspace/nc_text.h"
#include "workspace/runtime.h"

namespace brennvik {

namespace {
void AppendLoadMonitorEnd() {
    if (g_LoadMoniter) AppendLine(QStringLiteral("N000 M215"));
}
void AppendToolLifeLines() {
    if (!g_TG) return;
    AppendLine(QStringLiteral("N000 M100"));
    AppendLine(QStringLiteral("N000 TLID"));
}
void AppendPanelCheck() {
    if (g_PanelChk) AppendLine(QStringLiteral("N000 CALL OPCHK (PANEL CHECK)"));
}
void AppendSpindleLimit() { AppendLine("NMAX G50 S" + FormatNcNumber(g_MaxS)); }
void AppendHomeByAxes() { AppendLine("N000 G00 X" + FormatNcNumber(g_HomeX) + " Z" + FormatNcNumber(g_HomeZ)); }
}  // namespace

void BuildSkeletonStart() {
    g_OutputBlock.clear();
    if (g_AutoDoor) AppendLine(QStringLiteral("N000 M90"));
    AppendSpindleLimit();
    // g_MacTurn wins over g_MULTUS; only when neither is set does the start return home by the
    // axes.
    if (g_MacTurn) {
        AppendLine(QStringLiteral("N000 G21 HP=4 M109"));
    } else if (g_MULTUS) {
        AppendLine("N000 G20 HP=4 M109" + g_M867Word);
        g_OutputBlock += g_M866Line;
    } else {
        AppendHomeByAxes();
    }
    AppendPanelCheck();
    if (g_UgcGraphicOn) AppendLine(QStringLiteral("N000 CALL OUGC  (GRAPHIC DATA)"));
    if (g_LoadMoniter) AppendLine(QStringLiteral("N000 M216"));
    AppendLine(QString());
}

void BuildSkeletonTurretAEnd(bool plainView) {
    g_OutputBlock.clear();
    AppendLine(QString());
    AppendLine(QString());
    AppendLoadMonitorEnd();
    if (g_Measuer) AppendLine(QStringLiteral("N000 CALL OMSSF"));
    AppendToolLifeLines();
    if (g_AutoDoor) AppendLine(QStringLiteral("N000 M91"));
    // In the plain view both turrets share one pane, so this header line is what separates turret
    // B's lines from turret A's.
    if (plainView) {
        AppendLine(QString());
        AppendLine(QStringLiteral("G14 (-----< B:TURRET >-----)"));
    }
}

void BuildSkeletonTurretBStart() {
    g_OutputBlock.clear();
    if (g_AutoDoor) AppendLine(QStringLiteral("N000 M90"));
    AppendSpindleLimit();
    // Turret B returns by its axes on every machine type.
    AppendHomeByAxes();
    AppendPanelCheck();
    if (g_LoadMoniter) AppendLine(QStringLiteral("N000 M216"));
    AppendLine(QString());
    AppendLine(QString());
}

void BuildSkeletonProgramEnd(bool plainView) {
    g_OutputBlock.clear();
    AppendLine(QString());
    AppendLoadMonitorEnd();
    if (g_Measuer) {
        AppendLine(QStringLiteral("N000 CALL OMSSF"));
        AppendLine(QStringLiteral("N000 CALL OCNCK"));
    }
    AppendToolLifeLines();
    if (g_AutoDoor) AppendLine(QStringLiteral("N000 M91"));
    // Only the plain view gets its end line from this block.
    if (plainView) AppendLine(QStringLiteral("NEND M02"));
}

void ProcessUGC_Click() {
    try {
        // Reset so a graphic switched on in an earlier run does not add the OUGC call unless the
        // dialog switches it on again.
        g_UgcGraphicOn = false;
        // Only a confirmation in this showing counts.
        g_DialogOK = false;
        ShowMaterialDialog();
        if (!g_DialogOK) return;
        // Taken now because the builders below clear g_OutputBlock; it stays empty unless the
        // dialog switched the graphic on.
        const QString graphicBlock = g_UgcGraphicOn ? g_OutputBlock : QString();

        frmDocument *doc = CurrentDocumentWindow();
        const bool plainView = !g_DocumentSplit[doc->Slot()];
        RichTextPane *paneA = doc->txtText;
        // In the two-turret view turret B's lines go to its own pane.
        RichTextPane *paneB = plainView ? doc->txtText : doc->txtTextB;
        int caret = 0;
        // One Undo takes the skeleton back out of each pane it went into.
        paneA->AsOneEdit([&] {
            paneB->AsOneEdit([&] {
                // The turret A header is written only when there are two turrets sharing one pane.
                if (g_Bturret && plainView) doc->ActivePane()->SetSelText(QStringLiteral("G13 (-----< A:TURRET >-----)\r\n"));
                BuildSkeletonStart();
                paneA->SetSelText(g_OutputBlock);
                // The caret is remembered behind the start block and put back there once
                // everything is written, so it sits where the machining lines belong.
                caret = paneA->SelStart();
                // With one turret the program end follows the start directly, in paneB, which in
                // the plain view is paneA.
                if (g_Bturret) {
                    BuildSkeletonTurretAEnd(plainView);
                    paneA->SetSelText(g_OutputBlock);
                    BuildSkeletonTurretBStart();
                    paneB->SetSelText(g_OutputBlock);
                }
                BuildSkeletonProgramEnd(plainView);
                paneB->SetSelText(g_OutputBlock);
                // Behind everything, in the two-turret view behind "NEND M02".
                AppendAtProgramEnd(graphicBlock);
            });
        });
        paneA->SetSelStart(caret);
    } catch (const RuntimeError &error) {
        ShowErrorMessage(error.number());
    }
}

}  // namespace brennvik
