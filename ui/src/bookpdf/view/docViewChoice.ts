// Writes one page-layout choice into the docView settings, only when it differs.

import { updateSettings, type AppSettings } from "../../settings";

type DocView = AppSettings["docView"];

/** Sets `key` of the docView settings to `value`; an equal value writes nothing. */
export function setDocView<K extends keyof DocView>(key: K, value: DocView[K]): void {
  updateSettings((s) => (s.docView[key] === value ? s : { ...s, docView: { ...s.docView, [key]: value } }));
}
