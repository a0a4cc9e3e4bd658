// Writing the whole project as a Scrivener package: the save dialog for the
// folder, the package built from the project as Save would write it, and the
// shell's one-step write. A failure comes back as the text to show.

import { hostPickScrivPath, hostWriteScrivPackage } from "../../bridge";
import { buildScrivPackage, scrivProjectOf, suggestedPackageName } from "../../exchange";

/** What the export needs of the open project. */
export interface ScrivenerSource {
  projectText(): string | null;
  getState(): { currentPath: string | null; displayName: string | null };
}

export const SCRIVENER_ERROR_TITLE = "Export to Scrivener";

/** The message of a failed export. */
export function scrivenerErrorText(error: unknown): string {
  const detail = error instanceof Error ? error.message : String(error);
  return `The Scrivener project could not be saved.\n\n${detail}`;
}

/** What a run came to: written, cancelled, or failed with the message to show. */
export type ScrivenerOutcome = { kind: "written"; path: string } | { kind: "cancelled" } | { kind: "failed"; message: string };

/** Asks where the package goes and writes it there. */
export async function exportScrivenerProject(source: ScrivenerSource): Promise<ScrivenerOutcome> {
  try {
    const text = source.projectText();
    if (text === null) return { kind: "cancelled" };
    const project = scrivProjectOf(text);
    const state = source.getState();
    const fileName = state.currentPath ? (state.currentPath.split(/[/\\]/).pop() ?? null) : state.displayName;
    const path = await hostPickScrivPath(suggestedPackageName(fileName, project.boards[0]?.name));
    if (!path) return { kind: "cancelled" };
    await hostWriteScrivPackage(path, buildScrivPackage(project, path));
    return { kind: "written", path };
  } catch (err) {
    return { kind: "failed", message: scrivenerErrorText(err) };
  }
}
