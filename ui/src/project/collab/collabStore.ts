// Save for Collaboration and the collaborator's-copy card as one store: the
// dialog's fields and ticks, writing the copy (never over the project's own
// file, always through the atomic write), and the check at open with the
// card's three ways on. Every outside effect goes through the injected deps.

import type { NamedText, OpenedFile, PickedPath } from "../../bridge";
import type { BaseSnapshot } from "../merge/model";
import { SAVE_FAILED_MESSAGE } from "../session";
import { STRIP_GROUP_IDS, type StripGroupId } from "../sharing/model";
import {
  MERGE_NOT_YET,
  OWNER_UNREADABLE,
  OWN_FILE_REFUSED,
  SAVE_COLLAB_BROWSER,
  collabCopyMark,
  fileNameOf,
  makeCollabCopy,
  ownerNameOf,
} from "./model";

type ProjectRecord = Record<string, unknown>;

/** What the store needs of the open project's session. */
export interface CollabSession {
  getState(): { ready: boolean; currentPath: string | null };
  /** The project file's text as Save would write it now, or null with no project open. */
  projectText(): string | null;
  showMessage(text: string): void;
  /** Opens a text as the project (the copy, as a project of its own); its record, or nothing when refused. */
  loadFromText(text: string, name: string | null, path: string | null): Promise<{ ok: true; record: ProjectRecord } | { ok: false }>;
  /** Puts an opened file first in the recent files. */
  rememberRecent(path: string, name: string, record: ProjectRecord): Promise<void>;
  /** The unsaved-changes question before opening another project; true when it may go on. */
  guardUnsaved(mode: "open"): Promise<boolean>;
  /** Opens the project file at a path, after the unsaved-changes question. */
  openPath(path: string): Promise<void>;
  mergeAvailable(): boolean;
  openMerge(text: string, source: string): boolean;
  rememberMerge(text: string, source: string): void;
}

/** The shell's files and the namespace registry, each answering its empty value on failure. */
export interface CollabBridge {
  desktop: boolean;
  pickSavePath(defaultName: string): Promise<PickedPath | null>;
  /** Whether two paths name one file; null when the shell could not tell. */
  sameFile(path: string, other: string): Promise<boolean | null>;
  /** The atomic write, once `after` has settled; false when nothing was written. */
  writeToPath(content: string, path: string, after?: Promise<unknown>): Promise<boolean>;
  /** Keeps a copy of a file about to be replaced. */
  backupReplaced(path: string): Promise<unknown>;
  readFileAtPath(path: string): Promise<NamedText | null>;
  pathExists(path: string): Promise<boolean>;
  /** The path that owns a namespace on this computer, or null. */
  pathOfNamespace(ns: string): Promise<string | null>;
}

export interface CollabDeps {
  session: CollabSession;
  bridge: CollabBridge;
  /** The last name entered, and storing it. */
  readName(): string;
  storeName(name: string): void;
  /** The sharing settings: true for each group a shared file keeps. */
  sharingTicks(): Readonly<Partial<Record<StripGroupId, boolean>>>;
  strip(record: ProjectRecord, groups: readonly string[]): ProjectRecord;
  fingerprint(record: ProjectRecord): BaseSnapshot;
  now?: () => number;
}

/** The Save for Collaboration dialog's fields. */
export interface SaveCollabForm {
  name: string;
  notes: string;
  ticks: Readonly<Record<StripGroupId, boolean>>;
  /** True while the save dialog is up or the copy is being written. */
  busy: boolean;
}

/** The collaborator's-copy card: the copy, whose it is, and the project it belongs to. */
export interface CopyCard {
  text: string;
  path: string;
  /** The copy's file name. */
  name: string;
  who: string;
  ownerPath: string;
  ownerName: string;
}

export interface CollabView {
  form: SaveCollabForm | null;
  card: CopyCard | null;
}

const CLOSED: CollabView = { form: null, card: null };

/** The store of one page's Save for Collaboration and collaborator's-copy card. */
export class CollabStore {
  private view: CollabView = CLOSED;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly deps: CollabDeps) {}

  getView = (): CollabView => this.view;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  private set(change: Partial<CollabView>): void {
    this.view = { ...this.view, ...change };
    for (const l of [...this.listeners]) l();
  }

  private setForm(change: Partial<SaveCollabForm>): void {
    if (this.view.form) this.set({ form: { ...this.view.form, ...change } });
  }

  // ---- Save for Collaboration ------------------------------------------------

  /** The menu's Save for Collaboration: the dialog, with the last name and the sharing settings' ticks. */
  openSaveDialog = (): void => {
    if (!this.deps.session.getState().ready) return;
    const kept = this.deps.sharingTicks();
    const ticks = Object.fromEntries(STRIP_GROUP_IDS.map((id) => [id, kept[id] !== false])) as Record<StripGroupId, boolean>;
    this.set({ form: { name: this.deps.readName(), notes: "", ticks, busy: false } });
  };

  closeSaveDialog = (): void => {
    if (this.view.form && !this.view.form.busy) this.set({ form: null });
  };

  setName = (name: string): void => this.setForm({ name });
  setNotes = (notes: string): void => this.setForm({ notes });
  /** A group ticked (kept in the copy) or unticked; not while the copy is being saved. */
  setGroup = (id: StripGroupId, keep: boolean): void => {
    const form = this.view.form;
    if (form && !form.busy) this.setForm({ ticks: { ...form.ticks, [id]: keep } });
  };

  /** "Save File…": the copy is made, a place is chosen, and it is written there unless that is the project's own file. */
  saveCopy = async (): Promise<void> => {
    const form = this.view.form;
    const { session, bridge } = this.deps;
    if (!form || form.busy || form.name.trim() === "") return;
    if (!bridge.desktop) {
      session.showMessage(SAVE_COLLAB_BROWSER);
      return;
    }
    const text = session.projectText();
    if (text === null) return;
    const copy = makeCollabCopy({
      record: JSON.parse(text) as ProjectRecord,
      name: form.name,
      notes: form.notes,
      unticked: STRIP_GROUP_IDS.filter((id) => !form.ticks[id]),
      now: (this.deps.now ?? Date.now)(),
      strip: this.deps.strip,
      fingerprint: this.deps.fingerprint,
    });
    this.deps.storeName(copy.name);
    this.setForm({ busy: true });
    try {
      const picked = await bridge.pickSavePath(copy.fileName);
      if (!picked) return;
      const own = session.getState().currentPath;
      // The dialog closes before a message, which would show under it; the name is kept for the next try.
      if (own && (await this.isOwnFile(picked.path, own))) {
        this.set({ form: null });
        session.showMessage(OWN_FILE_REFUSED);
        return;
      }
      const written = await bridge.writeToPath(copy.text, picked.path, bridge.backupReplaced(picked.path));
      this.set({ form: null });
      if (!written) session.showMessage(SAVE_FAILED_MESSAGE);
    } finally {
      this.setForm({ busy: false });
    }
  };

  /** The project's own file under any path: the shell compares the files; when it cannot, the path texts decide. */
  private async isOwnFile(path: string, own: string): Promise<boolean> {
    if (path === own) return true;
    return (await this.deps.bridge.sameFile(path, own)) === true;
  }

  // ---- the collaborator-copy check at open ------------------------------------

  /**
   * True when `file` is a collaborator's copy of a project that is on this
   * computer under another path: the card is then showing and the open stops.
   */
  checkCopy = async (file: OpenedFile): Promise<boolean> => {
    const { bridge } = this.deps;
    if (!bridge.desktop) return false;
    const mark = collabCopyMark(file.content);
    if (!mark) return false;
    const ownerPath = await bridge.pathOfNamespace(mark.containerId);
    if (!ownerPath || ownerPath === file.path || (await bridge.sameFile(ownerPath, file.path)) === true) return false;
    if (!(await bridge.pathExists(ownerPath))) return false;
    this.set({
      card: {
        text: file.content,
        path: file.path,
        name: file.name || fileNameOf(file.path),
        who: mark.who,
        ownerPath,
        ownerName: ownerNameOf(ownerPath),
      },
    });
    return true;
  };

  closeCard = (): void => {
    if (this.view.card) this.set({ card: null });
  };

  /** "Open it as a separate copy": the copy opens as a project of its own, with a namespace of its own. */
  openSeparate = async (): Promise<void> => {
    const card = this.view.card;
    if (!card) return;
    this.set({ card: null });
    const { session } = this.deps;
    const outcome = await session.loadFromText(card.text, card.name, card.path);
    if (outcome.ok) await session.rememberRecent(card.path, card.name, outcome.record);
  };

  /**
   * "Merge into my project": over the open project at once when it is the
   * owner; otherwise the owner is read, the merge remembered, and the owner
   * opened, so the merge opens once it is ready.
   */
  mergeIntoProject = async (): Promise<void> => {
    const card = this.view.card;
    if (!card) return;
    const { session, bridge } = this.deps;
    if (!session.mergeAvailable()) {
      this.set({ card: null });
      session.showMessage(MERGE_NOT_YET);
      return;
    }
    this.set({ card: null });
    const current = session.getState().currentPath;
    if (current !== null && (current === card.ownerPath || (await bridge.sameFile(current, card.ownerPath)) === true)) {
      session.openMerge(card.text, card.who);
      return;
    }
    if (!(await bridge.readFileAtPath(card.ownerPath))) {
      session.showMessage(OWNER_UNREADABLE);
      return;
    }
    // Asked here, so a merge is never left remembered behind an open the writer called off.
    if (!(await session.guardUnsaved("open"))) return;
    session.rememberMerge(card.text, card.who);
    await session.openPath(card.ownerPath);
  };
}
