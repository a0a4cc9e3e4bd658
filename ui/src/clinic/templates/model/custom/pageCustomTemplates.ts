// The page's one store of custom templates, over the page's browser storage
// and, in the desktop build, the data folder's side files; and the owner
// through which saved projects carry the list.

import { IS_DESKTOP, hostReadJson, hostRemoveFile, hostWriteJson } from "../../../../bridge";
import { pageStorage } from "../../../../kit/storage";
import type { ProjectKeyOwner } from "../../../../project/session";
import { CustomTemplateStore } from "./customTemplateStore";

let store: CustomTemplateStore | null = null;

/** The page's store, made and (on the desktop) given its side files on first use. */
export function pageCustomTemplates(): CustomTemplateStore {
  if (!store) {
    const files = IS_DESKTOP ? { read: hostReadJson, write: hostWriteJson, remove: hostRemoveFile } : null;
    store = new CustomTemplateStore(pageStorage(), files);
    void store.loadSideFiles();
  }
  return store;
}

/** The owner of the project key `customTemplates`: opening joins the file's list into the writer's, saving writes it whole. */
export function customTemplatesOwner(templates: () => CustomTemplateStore = pageCustomTemplates): ProjectKeyOwner {
  return {
    owner: "templates",
    keys: ["customTemplates"],
    receive: (values) => templates().receive(values.customTemplates),
    read: () => ({ customTemplates: templates().forProject() }),
    // The list belongs to the computer, not to the project that was open.
    reset: () => undefined,
  };
}
