// JSON files directly in the application data folder, named by bare names.

import { isBareDataName, joinPath, platformCall, platformDirs } from "./platform";

function refuseName(name: unknown): Error {
  return new Error(`refused: ${JSON.stringify(name)} is not a bare file name of the data folder`);
}

/** The parsed JSON of a data-folder file; null when it is missing, unreadable or not JSON. */
export async function hostReadJson<T = unknown>(name: string): Promise<T | null> {
  if (!isBareDataName(name)) return null;
  try {
    const text = await platformCall<string>("plugin:appdata|read_text", { name });
    if (typeof text !== "string") return null;
    return JSON.parse(text) as T;
  } catch {
    return null;
  }
}

/** Writes the value as compact JSON into the data folder; on a failed write it makes the folder and tries once more. Never throws. */
export async function hostWriteJson(name: string, value: unknown): Promise<void> {
  let content: string | undefined;
  try {
    content = JSON.stringify(value);
    if (typeof content !== "string") throw new Error("the value has no JSON form");
  } catch (err) {
    console.error("Host write json error:", err);
    return;
  }
  await hostWriteJsonText(name, content);
}

/** Writes a text that already is JSON into the data folder, as `hostWriteJson` does. Never throws. */
export async function hostWriteJsonText(name: string, content: string): Promise<void> {
  try {
    if (!isBareDataName(name)) throw refuseName(name);
    try {
      await platformCall("plugin:appdata|write_text", { name, content });
    } catch {
      try {
        const { appLocalData } = await platformDirs();
        if (appLocalData) await platformCall("plugin:fs|mkdir", { path: appLocalData });
      } catch {
        // The second write reports what is wrong.
      }
      await platformCall("plugin:appdata|write_text", { name, content });
    }
  } catch (err) {
    console.error("Host write json error:", err);
  }
}

/** Deletes a data-folder file; a failure to delete is ignored. */
export async function hostRemoveFile(name: string): Promise<void> {
  if (!isBareDataName(name)) {
    console.error("Host remove file error:", refuseName(name));
    return;
  }
  try {
    await platformCall("plugin:appdata|remove", { name });
  } catch {
    // Already gone, or not ours to remove: nothing to report.
  }
}

/** Whether a data-folder file exists: true or false, or null when that cannot be told. */
export async function hostDataFileExists(name: string): Promise<boolean | null> {
  if (!isBareDataName(name)) return null;
  try {
    const { appLocalData } = await platformDirs();
    if (!appLocalData) return null;
    const answer = await platformCall("plugin:fs|exists", { path: joinPath(appLocalData, name) });
    return typeof answer === "boolean" ? answer : null;
  } catch {
    return null;
  }
}
