// The editor's DOM helpers live with the editing pieces both panes share.
export * from "../editing/editorDom";
