// The shell's check of a signed release notice.

import { platformCall } from "./platform";

/** A release notice whose signature the shell accepted. */
export interface ReleaseNotice {
  version: string;
  downloadUrl: string;
  updateSig: string | null;
}

/** The notice the service sent, as its two Base64 texts. */
export interface SignedNotice {
  payload: string;
  sig: string;
}

/** The verified notice, or null when the shell refuses it or answers anything else. Never throws. */
export async function verifyReleaseNotice(notice: SignedNotice): Promise<ReleaseNotice | null> {
  try {
    const answer = await platformCall<unknown>("verify_release_notice", { payloadB64: notice.payload, sigB64: notice.sig });
    if (!answer || typeof answer !== "object") return null;
    const { version, downloadUrl, updateSig } = answer as Record<string, unknown>;
    if (typeof version !== "string" || typeof downloadUrl !== "string") return null;
    return { version, downloadUrl, updateSig: typeof updateSig === "string" ? updateSig : null };
  } catch {
    return null;
  }
}
