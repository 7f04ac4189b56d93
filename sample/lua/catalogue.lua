-- The launch updates the resource manager's content. The script asset helpers load through a second catalogue, the file
-- system's, and bringing that up to date is left to the scripts.
local FileSystem, Files = Framework.FileSys.FileSystem, Framework.FileSys.CFileSystem
local launcher, loading = Ilvo.Launcher.Instance, GameUpdater.instance

local function afterTask(task, callback)
    launcher:StartTask(task)
    local function poll()
        if task.isDone then
            launcher:UnlistenUpdate(poll)
            callback()
        end
    end
    launcher:ListenUpdate(poll)
end

local function showProgress(_, progress)
    launcher:StatusProgressBar(launcher:TR "initializing", progress)
end

--- Calls back once it has succeeded, however often the player has to try again.
local function update(onDone)
    local remote = launcher.remoteInfo
    FileSystem.REMOTE_RES_URLS = remote.cdns
    FileSystem.REMOTE_CHANEL_NO, FileSystem.REMOTE_RES_NO = remote.versionChannel, remote.versionResource

    local failed = false
    local function onError(phase, message)
        failed = true
        Engine.Log.Error(("The catalogue's update failed in phase %d: %s"):format(phase, message))
        launcher:LaunchError("DownloadFailed", function() update(onDone) end)
    end
    loading:SetLabelContents(launcher:TR "initializing")
    afterTask(Files.PreUpdate(onError), function()
        if failed then return end
        afterTask(Files.DoUpdate(showProgress, onError), function()
            if not failed then onDone() end
        end)
    end)
end

return {update = update}
