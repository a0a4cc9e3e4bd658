// The main window as the desktop sees it: the project to reopen after an
// update, the documents handed over at launch and while running, and the
// close request, which never lets unsaved work go without asking.

import type { UnsavedMode } from "../contract";
import { fileUrlToPath, firstLaunchDocument } from "./launchDocuments";
import type { SessionStore } from "./sessionStore";

/** Browser-storage key: the project path to reopen once after an update. */
export const REOPEN_AFTER_UPDATE_KEY = "qm-reopen-after-update";
/** Session-storage key: the launch document's URL once it has been opened (a reload does not open it again). */
export const LAUNCH_FILE_OPENED_KEY = "qm-launch-file-opened";
/** The shell's window events this part answers. */
export const CLOSE_REQUESTED_EVENT = "host-close-requested";
export const DOCUMENTS_HANDED_OVER_EVENT = "host-documents-handed-over";

/** What opening and the unsaved-changes question lend this part. */
export interface DesktopDocumentsParts {
  openHandedOver(path: string, guarded: boolean): Promise<void>;
  guardUnsaved(mode: UnsavedMode): Promise<boolean>;
}

/** The newest handed-over document in the shell's answer (a list of file URLs, or null). */
export function newestHandedOver(answer: unknown): string | null {
  return Array.isArray(answer) && answer.length > 0 ? fileUrlToPath(answer[answer.length - 1]) : null;
}

export class DesktopDocuments {
  private launchChecked = false;
  private stopListening: (() => void)[] = [];
  // A close answered once: a second request meanwhile is not asked again.
  private closing = false;

  constructor(
    private readonly session: SessionStore,
    private readonly parts: DesktopDocumentsParts,
  ) {}

  /** Starts listening; the first start of a page also opens what the desktop handed it. */
  start(): void {
    const bridge = this.session.deps.bridge;
    if (!bridge.desktop) return;
    const firstStart = !this.launchChecked;
    this.launchChecked = true;
    if (firstStart) this.reopenAfterUpdate();
    this.stopListening.push(bridge.listenHost(DOCUMENTS_HANDED_OVER_EVENT, () => void this.takeHandedOver()));
    this.stopListening.push(bridge.listenHost(CLOSE_REQUESTED_EVENT, () => void this.answerCloseRequest()));
    void bridge.listenClose(true);
    // Documents that came before the page listened wait in the shell.
    void this.takeHandedOver();
    if (firstStart) void this.openLaunchDocument();
  }

  stop(): void {
    if (this.stopListening.length === 0) return;
    for (const stop of this.stopListening.splice(0)) stop();
    void this.session.deps.bridge.listenClose(false);
  }

  /** The close of the main window (its close button or Quit): asks about unsaved work, then lets the window go. */
  async answerCloseRequest(): Promise<boolean> {
    if (this.closing) return false;
    this.closing = true;
    try {
      if (!(await this.parts.guardUnsaved("window"))) {
        // The window stays: the shell waits for no answer now.
        await this.session.deps.bridge.listenClose(true);
        return false;
      }
      await this.session.deps.bridge.destroyWindow();
      return true;
    } finally {
      this.closing = false;
    }
  }

  private reopenAfterUpdate(): void {
    let path: string | null = null;
    try {
      const storage = this.session.deps.storage;
      path = storage.getItem(REOPEN_AFTER_UPDATE_KEY);
      if (path !== null) storage.removeItem(REOPEN_AFTER_UPDATE_KEY);
    } catch {
      return;
    }
    if (path) void this.parts.openHandedOver(path, false);
  }

  private async takeHandedOver(): Promise<void> {
    const path = newestHandedOver(await this.session.deps.bridge.takeHandedOver());
    if (path !== null) await this.parts.openHandedOver(path, true);
  }

  private async openLaunchDocument(): Promise<void> {
    let answer: unknown = null;
    try {
      answer = await this.session.deps.bridge.launchDocuments();
    } catch {
      return;
    }
    const path = firstLaunchDocument(answer);
    if (path === null) return;
    const url = (answer as unknown[])[0] as string;
    const opened = this.session.deps.sessionStorage;
    try {
      if (opened?.getItem(LAUNCH_FILE_OPENED_KEY) === url) return;
      opened?.setItem(LAUNCH_FILE_OPENED_KEY, url);
    } catch {
      // Without session storage a reload may open it again; nothing is lost.
    }
    await this.parts.openHandedOver(path, false);
  }
}
