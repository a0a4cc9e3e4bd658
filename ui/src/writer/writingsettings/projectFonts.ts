// The open project's own fonts, as the page hands them to the editors and
// to Project Info: read, followed, merged over the settings' writing group,
// and set. Null while no project is open or the project keeps none.

import type { WritingSettings } from "../../settings";
import { mergeProjectFont, type ProjectFont } from "./model";

/** The project's fonts as its session keeps them. */
export interface ProjectFontsPort {
  get(): ProjectFont | null;
  /** Null gives the project back to the settings' fonts. */
  set(font: ProjectFont | null): void;
  subscribe(fn: () => void): () => void;
}

type Listener = () => void;

let current: ProjectFontsPort | null = null;
let unfollow: (() => void) | null = null;
const listeners = new Set<Listener>();

function tell(): void {
  for (const fn of [...listeners]) fn();
}

/** Puts the open project's fonts on the page (null when no project is open). */
export function setPageProjectFonts(port: ProjectFontsPort | null): void {
  if (port === current) return;
  unfollow?.();
  current = port;
  unfollow = port ? port.subscribe(tell) : null;
  tell();
}

/** The open project's own fonts. */
export const projectWritingFont = {
  /** The project's fonts, or null when it uses the settings' (or no project is open). */
  read(): ProjectFont | null {
    return current?.get() ?? null;
  },
  /** Calls `fn` whenever the project or its fonts change; returns the unsubscribe function. */
  subscribe(fn: Listener): () => void {
    listeners.add(fn);
    return () => void listeners.delete(fn);
  },
  /** The writing settings with the project's fonts over them. */
  merge(writing: WritingSettings): WritingSettings {
    return mergeProjectFont(writing, current?.get() ?? null);
  },
  /** True when a project is open whose fonts can be set. */
  available(): boolean {
    return current !== null;
  },
  /** Sets the project's fonts; does nothing while no project is open. */
  set(font: ProjectFont | null): void {
    current?.set(font);
  },
};
