// The page's calls as the store's tests under node see them: the real file system keeps every file
// (NODERAWFS), so storage is there and nothing needs handing on.
mergeInto(LibraryManager.library, {
  dm_page_storage_ok: function () { return 1; },
  dm_page_persist: function () {},
});
