#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The files the site serves, all under one folder. A request path is looked up only inside it:
// "..", absolute paths, links that lead out of the folder and hidden files (a name that begins
// with a dot) find nothing.
class ContentRoot
{
public:
    explicit ContentRoot(const std::filesystem::path &folder);

    bool valid() const { return !m_root.empty(); }

    enum class Kind { File, FolderWithoutSlash, Missing };
    struct Lookup
    {
        Kind kind = Kind::Missing;
        std::filesystem::path file; // for a file: the file to send
    };

    // The decoded request path ("/", "/samvidra/", "/samvidra/download/version.txt"). A folder
    // answers with its index.html or index.php; a folder asked for without its final slash is
    // reported so that the caller can redirect to it.
    Lookup find(const std::string &requestPath) const;

    // The media type of a file, by its extension.
    static std::string contentType(const std::filesystem::path &file);

private:
    std::optional<std::filesystem::path> inside(const std::filesystem::path &candidate) const;

    std::filesystem::path m_root;
};

// The site's folder with further folders shown at addresses of their own: the fonts the build
// takes from Debian's packages under "/fonts/", the letters' recordings of the program under
// "/samvidra/sounds/". They are served from where they lie, so the site never keeps a copy that
// could differ. The longest mount that holds a path answers for it, by the rules of ContentRoot.
class SiteContent
{
public:
    explicit SiteContent(const std::filesystem::path &root) : m_root(root) {}

    bool valid() const { return m_root.valid(); }

    // Shows the folder under the path, which begins and ends with "/" ("/fonts/") and has plain
    // names between. False, with the reason, when the path or the folder will not do.
    bool mount(const std::string &path, const std::filesystem::path &folder, std::string *problem);

    ContentRoot::Lookup find(const std::string &requestPath) const;

private:
    struct Mount
    {
        std::string path;
        ContentRoot folder;
    };

    ContentRoot m_root;
    std::vector<Mount> m_mounts;
};
