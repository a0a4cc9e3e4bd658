// A whole package as the files the shell writes in one step: the project
// document, the version file and each document's RTF, synopsis and notes.

import type { PackageFile } from "../../bridge";
import { walkBinder } from "./binderItem";
import { projectBinder, type ScrivProject } from "./projectBinder";
import { rtfDocument } from "./scrivRtf";
import { scrivTime, scrivxDocument } from "./scrivx";

const UNSAFE = /[/\\:*?"<>|]+/g;

/** A name made safe for a package: ".qlmr" dropped, runs of path and shell characters as "-", trimmed; "Project" when empty. */
export function cleanPackageName(name: string): string {
  return (
    name
      .replace(/\.qlmr$/i, "")
      .replace(UNSAFE, "-")
      .trim() || "Project"
  );
}

/** The name offered in the save dialog: the project file's name, else the first board's, else "Project". */
export function suggestedPackageName(fileName: string | null | undefined, firstBoard: string | null | undefined): string {
  return cleanPackageName((fileName ?? "").trim() || (firstBoard ?? "").trim() || "Project");
}

/** The ".scrivx" name inside a package at `path`: its last component made safe, ".scriv" dropped. */
export function scrivxName(path: string): string {
  const last =
    path
      .replace(/[/\\]+$/, "")
      .split(/[/\\]/)
      .pop() ?? "";
  return cleanPackageName(last.replace(/\.scriv$/i, ""));
}

/** How a package is made: a clock and a source of upper-case UUIDs, injectable for tests. */
export interface PackageTools {
  now?: Date;
  uuid?: () => string;
}

function randomUuid(): string {
  return crypto.randomUUID().toUpperCase();
}

/** The files of the package of `project`, written into the folder at `path`. */
export function buildScrivPackage(project: ScrivProject, path: string, tools: PackageTools = {}): PackageFile[] {
  const uuid = tools.uuid ?? randomUuid;
  const now = scrivTime(tools.now ?? new Date());
  const binder = projectBinder(project, uuid);
  const files: PackageFile[] = [
    { path: "Settings/", content: "" },
    { path: "Files/Data/", content: "" },
    { path: `${scrivxName(path)}.scrivx`, content: scrivxDocument(binder, now, uuid) },
    { path: "Files/version.txt", content: "23" },
  ];
  for (const item of walkBinder(binder)) {
    const dir = `Files/Data/${item.uuid}`;
    if (item.text.length > 0) files.push({ path: `${dir}/content.rtf`, content: rtfDocument(item.text) });
    if (item.synopsis !== null) files.push({ path: `${dir}/synopsis.txt`, content: item.synopsis });
    if (item.notes.length > 0) files.push({ path: `${dir}/notes.rtf`, content: rtfDocument(item.notes) });
  }
  return files;
}

/** The project a package is made of, read from the project file's text: its boards in order and its other keys. */
export function scrivProjectOf(projectText: string): ScrivProject {
  const record: unknown = JSON.parse(projectText);
  const values = record && typeof record === "object" && !Array.isArray(record) ? (record as Record<string, unknown>) : {};
  const boards = Array.isArray(values.planners)
    ? values.planners.filter((b) => b && typeof b === "object" && Array.isArray(b.slotIds))
    : [];
  return { boards, values };
}
