export { ExportMenu, showExportToast, type ExportMenuProps } from "./ExportMenu";
