// Project files by path: locks, rename and reveal.

import { errorText, platformCall } from "./platform";

/** Whether another copy of the application holds the project's lock, and its process id. */
export interface LockState {
  heldByOther: boolean;
  holderPid: number;
}

/** The outcome of a rename: the new path, or the leading reason word of the refusal. */
export type RenameOutcome = { ok: true; path: string } | { ok: false; reason: string };

/** The lock answer in the interface's form; a malformed answer reads as not held. */
export function normaliseLockStatus(value: unknown): LockState {
  const v = (value && typeof value === "object" ? value : {}) as Record<string, unknown>;
  const pid = v.holder_pid;
  return {
    heldByOther: v.held_by_other === true,
    holderPid: typeof pid === "number" && Number.isInteger(pid) && pid >= 0 ? pid : 0,
  };
}

/** Takes the project's lock; any failure reads as not held. */
export async function hostProjectLockAcquire(path: string): Promise<LockState> {
  try {
    return normaliseLockStatus(await platformCall("project_lock_acquire", { path }));
  } catch (err) {
    console.error("project lock acquire:", err);
    return { heldByOther: false, holderPid: 0 };
  }
}

/** Refreshes the project's lock; failures are ignored. */
export async function hostProjectLockRefresh(path: string): Promise<void> {
  try {
    await platformCall("project_lock_refresh", { path });
  } catch {
    // The next refresh tries again; a missed one only ages the lock.
  }
}

/** Gives the project's lock back; failures are ignored. */
export async function hostProjectLockRelease(path: string): Promise<void> {
  try {
    await platformCall("project_lock_release", { path });
  } catch {
    // A lock left behind is swept at the next start.
  }
}

/** Renames the project file within its folder; a refusal answers the error text up to its first ":". */
export async function hostRenameProjectFile(path: string, newName: string): Promise<RenameOutcome> {
  try {
    const answer = await platformCall("rename_project_file", { path, newName });
    if (typeof answer !== "string" || answer === "") throw new Error("the shell answered without the new path");
    return { ok: true, path: answer };
  } catch (err) {
    const text = errorText(err);
    const colon = text.indexOf(":");
    return { ok: false, reason: colon < 0 ? text : text.slice(0, colon) };
  }
}

/** Shows the project file in the file manager; false on failure. */
export async function hostRevealProjectFile(path: string): Promise<boolean> {
  try {
    await platformCall("reveal_project_file", { path });
    return true;
  } catch {
    return false;
  }
}
